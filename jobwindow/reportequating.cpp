// The report's equating sections: equivalents, standard errors, synthetic-group
// statistics, slopes and intercepts, and the closing section on the smoothed
// equivalents.
#include "report.h"

using ruva::pointCount;
using ruva::scoreIndex;

namespace {

// The header of the equivalents table, with one column label per smoothing value.
QString equivalentsHeader(const ::data& job)
{
    // The column order is Tucker, Levine and Braun-Holland mean equating, then Tucker, Levine and
    // Braun-Holland linear equating, then the unsmoothed equipercentile equivalents, then one
    // column per smoothing value. Each row in equivalentsSection must append its cells in the same
    // order.
    QString text = "X-SCORE   TMEAN    LMEAN    BMEAN    TLIN    LLIN    BLIN    UNSM";
    for (int s = 1; s <= job.NSM; ++s)
        text += "    S=" + fixedNumber(job.SM[s], 2);
    return text + "\r\n";
}

// The moments header shared by the synthetic-group and the closing section.
const char* const kMomentsHeader =
    "                         MEAN             SD             SKEWNESS         KURTOSIS\r\n";

}  // namespace

// Mean-method equivalents are computed here as x - meanX + meanY. For example, a Tucker mean of X
// of 20 and a Tucker mean of Y of 21.5 turn x = 10 into 11.50. Linear and equipercentile values
// come from the run's arrays, and the Braun-Holland linear value comes from the synthetic moments.
QString equivalentsSection(mainWidget& w, const ::data& job, const RunResults& run)
{
    QString text = titleBlock(job);
    text += "\r\n\r\n\r\n FORM Y EQUIVALENTS OF FORM X INTEGER SCORES\r\n\r\n";
    const QString header = equivalentsHeader(job);
    text += header;
    for (int x = 0; x <= job.KX; ++x) {
        // Array index of score x. Every score array keeps a -0.5 point below score 0 and a K + 0.5
        // point above score K.
        const int i = scoreIndex(x);
        // The widths 7, 8, 9, 9, 8 ... put each number under its header label.
        text += numberCell(w, x, 0, 7);
        text += numberCell(w, (x - run.tuckerMeanX) + run.tuckerMeanY, 2, 8);
        text += numberCell(w, (x - run.levineMeanX) + run.levineMeanY, 2, 9);
        text += numberCell(w, (x - run.synthMeanX) + run.synthMeanY, 2, 9);
        text += numberCell(w, run.tuckerEquiv[i], 2, 8);
        text += numberCell(w, run.levineEquiv[i], 2, 8);
        text += numberCell(w, braunHollandEquivalent(run, x), 2, 8);
        text += numberCell(w, run.equivYofX[i], 2, 8);
        for (int s = 1; s <= job.NSM; ++s)
            text += numberCell(w, run.smoothedTable[i][s], 2, 10);
        text += "\r\n";
    }
    // The header is repeated after the last row, so the long table is labelled at both ends.
    return text + header;
}

// The EQ%TILE column prints varYofX after toStandardErrors has already turned it into standard
// errors. A -999 mark prints as it stands.
QString standardErrorsSection(mainWidget& w, const ::data& job, const RunResults& run)
{
    QString text = titleBlock(job);
    text += "\r\n\r\n STANDARD ERRORS OF EQUATING FOR SELECTED METHODS\r\n\r\n\r\n";
    text += "X-SCORE          TLIN           LLIN        EQ%TILE\r\n";
    for (int x = 0; x <= job.KX; ++x) {
        const int i = scoreIndex(x);
        text += numberCell(w, x, 0, 6) + numberCell(w, run.tuckerSE[i], 4, 15) +
                numberCell(w, run.levineSE[i], 4, 15) + numberCell(w, run.varYofX[i], 4, 15) +
                "\r\n";
    }
    return text;
}

// Form X rows come first, then Form Y rows. Each form has TLIN, LLIN and BLIN means and standard
// deviations, then EQ%TILE with all four moments. BLIN and EQ%TILE share the same synthetic mean
// and standard deviation.
QString syntheticStatisticsSection(mainWidget& w, const ::data& job, const RunResults& run)
{
    QString text = titleBlock(job);
    text += "\r\n\r\n SYNTHETIC GROUP SUMMARY STATISTICS\r\n\r\n\r\n";
    text += kMomentsHeader;

    // Captures text by reference, so each call appends one labelled row.
    auto twoMoments = [&](const char* label, double mean, double sd) {
        text += label + numberCell(w, mean, 4, 17) + numberCell(w, sd, 4, 17);
    };
    // The equipercentile label is three characters longer, so its mean is 14 wide.
    auto fourMoments = [&](double mean, double sd, double skewness, double kurtosis) {
        text += "\r\n         EQ%TILE" + numberCell(w, mean, 4, 14) + numberCell(w, sd, 4, 17) +
                numberCell(w, skewness, 4, 17) + numberCell(w, kurtosis, 4, 17);
    };
    twoMoments(" FORM X  TLIN", run.tuckerMeanX, run.tuckerSdX);
    twoMoments("\r\n         LLIN", run.levineMeanX, run.levineSdX);
    twoMoments("\r\n         BLIN", run.synthMeanX, run.synthSdX);
    fourMoments(run.synthMeanX, run.synthSdX, run.synthSkewX, run.synthKurtX);
    twoMoments("\r\n FORM Y  TLIN", run.tuckerMeanY, run.tuckerSdY);
    twoMoments("\r\n         LLIN", run.levineMeanY, run.levineSdY);
    twoMoments("\r\n         BLIN", run.synthMeanY, run.synthSdY);
    fourMoments(run.synthMeanY, run.synthSdY, run.synthSkewY, run.synthKurtY);
    return text;
}

QString slopesSection(mainWidget& w, const RunResults& run)
{
    // Mean methods have slope 1. A linear slope is sdY / sdX, and every intercept is meanY - slope
    // * meanX. For example, sdY 6 and sdX 5 give a slope of 1.2, and means 20 for X and 21 for Y
    // then give an intercept of 21 - 24 = -3.
    const double tuckerSlope = run.tuckerSdY / run.tuckerSdX;
    const double levineSlope = run.levineSdY / run.levineSdX;
    const double synthSlope = run.synthSdY / run.synthSdX;
    const double slopes[6] = {1, 1, 1, tuckerSlope, levineSlope, synthSlope};
    const double intercepts[6] = {
        run.tuckerMeanY - run.tuckerMeanX,
        run.levineMeanY - run.levineMeanX,
        run.synthMeanY - run.synthMeanX,
        run.tuckerMeanY - tuckerSlope * run.tuckerMeanX,
        run.levineMeanY - levineSlope * run.levineMeanX,
        run.synthMeanY - synthSlope * run.synthMeanX,
    };

    QString text = "\r\n\r\n\r\n\r\n SLOPE AND INTERCEPT FOR MEAN AND LINEAR METHODS\r\n\r\n";
    text += "                TMEAN        LMEAN        BMEAN        TLIN         LLIN         "
            "BLIN\r\n";
    text += " SLOPE    ";
    for (double slope : slopes)
        text += numberCell(w, slope, 6, 13);
    text += "\r\n INTERCEPT";
    for (double intercept : intercepts)
        text += numberCell(w, intercept, 6, 13);
    return text;  // no line end: the file may end here
}

bool writesClosingSection(double W1)
{
    // Any W1 of 0.99 or more counts as 1 here. The run has already replaced a negative W1 by N1 /
    // (N1 + N2) before asking.
    return !(W1 < 0.99);  // a W1 that is not a number writes the section too
}

QString closingSection(mainWidget& w, const ::data& job, const RunResults& run)
{
    QString text = "\r\n\r\n THE FOLLOWING WAS WRITTEN BECUASE W1=1\r\n\r\n";
    text += " GROUP 1 SUMMARY STATISTICS FOR SMOOTHED EQUI%TILE\r\n";
    text += " FORM X SCORES CONVERTED TO FORM Y SCALE FOR GROUP 1";
    text += QStringLiteral("\r\n\r\n") + kMomentsHeader;

    // The point count includes the -0.5 and K + 0.5 end points, matching the rows of
    // smoothedTable.
    const int n = pointCount(job.KX);
    for (int s = 1; s <= job.NSM; ++s) {
        // A fresh zeroed array for each smoothing value. Column s is copied out because TSTATS
        // takes a flat array.
        ScoreArray smoothed = {};
        for (int i = 1; i <= n; ++i)
            smoothed[i] = run.smoothedTable[i][s];
        double mean = 0, sd = 0, skewness = 0, kurtosis = 0;
        // TSTATS only reads the distribution.
        TSTATS(smoothed, const_cast<double*>(run.cumXS), &mean, &sd, &skewness, &kurtosis, n);
        text += "         S =" + numberCell(w, job.SM[s], 2, 5) + numberCell(w, mean, 4, 14) +
                numberCell(w, sd, 4, 17) + numberCell(w, skewness, 4, 17) +
                numberCell(w, kurtosis, 4, 17) + "\r\n";
    }
    return text;
}
