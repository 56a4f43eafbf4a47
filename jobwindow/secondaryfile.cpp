// The secondary output file: one row per X score with the relative frequencies, the
// equivalents as differences from the score, the standard errors and one smoothed
// column per smoothing value.
#include "report.h"

#include <QStringList>

using ruva::scoreIndex;

namespace {

QString cell14(mainWidget& w, const QString& text)
{
    return w.strFormat(text, 14, QLatin1Char(' '), QLatin1Char('L'));
}

QString value14(mainWidget& w, double value)
{
    return numberCell(w, value, 6, 14);
}

// Relative frequency at index i of a cumulative distribution.
double frequencyAt(const double* cum, int i)
{
    return cum[i] - cum[i - 1];
}

}  // namespace

QString secondaryFileText(mainWidget& w, const ::data& job, const RunResults& run)
{
    QStringList labels = {"RFX-1",  "RFY-2",  "RFX-S",         "RFY-S",
                          "TUCKER", "LEVINE", "BRAUN-HOLLAND", "UNSMOOTHED",
                          "SE TUCKER", "SE LEVINE", "SE UNSMOOTHED"};
    for (int s = 1; s <= job.NSM; ++s)
        labels << "SM = " + generalNumber(job.SM[s]);

    QString text = "*\r\n";
    text += "       X-SCORE";
    for (const QString& label : labels)
        text += cell14(w, label);
    text += "\r\n";

    for (int x = 0; x <= job.KX; ++x) {
        const int i = scoreIndex(x);
        const bool onY = x <= job.KY;  // Y scores above KY have no frequency
        double seUnsmoothed = run.varYofX[i];
        if (seUnsmoothed < 0)  // the -999 of a point without a standard error
            seUnsmoothed = 0;

        text += value14(w, x);
        text += value14(w, frequencyAt(run.cumX1, i));
        text += value14(w, onY ? frequencyAt(run.cumY2, i) : 0.0);
        text += value14(w, frequencyAt(run.cumXS, i));
        text += value14(w, onY ? frequencyAt(run.cumYS, i) : 0.0);
        text += value14(w, run.tuckerEquiv[i] - x);
        text += value14(w, run.levineEquiv[i] - x);
        text += value14(w, braunHollandEquivalent(run, x) - x);
        text += value14(w, run.equivYofX[i] - x);
        text += value14(w, run.tuckerSE[i]);
        text += value14(w, run.levineSE[i]);
        text += value14(w, seUnsmoothed);
        for (int s = 1; s <= job.NSM; ++s)
            text += value14(w, run.smoothedTable[i][s] - x);
        text += "\r\n";
    }
    return text;
}
