// The report's opening: job header, summary statistics, regression headings and
// cumulative distributions.
#include "report.h"

#include <algorithm>
#include <cmath>

using ruva::scoreIndex;

QString jobHeader(const ::data& job, int N1, int N2)
{
    QString text = job.title;
    text += "\r\nFORMAT FOR READING DATA - (" + QString::number(job.totalScoreField) + "X, I" +
            QString::number(job.commonItemField) + ", I" +
            QString::number(job.extraFormatField) + ")\r\r\n";

    // The run writes the weight it actually uses back into job.W1 before this header is built. For
    // example, a negative W1 with N1 = 300 and N2 = 200 prints W1=0.6.
    text += "W1=" + generalNumber(job.W1) + "\tKX=" + QString::number(job.KX) +
            "\tKY=" + QString::number(job.KY) + "\tKV=" + QString::number(job.KV) +
            "\tNSM=" + QString::number(job.NSM) + "\tIW=" + QString::number(job.IW) +
            "\r\r\n";

    text += "  SM VALUES = ";
    // Every index up to kMaxSmooth is scanned, not only up to NSM, so any value set at an index
    // above NSM is printed too.
    for (int s = 1; s <= ruva::kMaxSmooth; ++s) {
        if (job.SM[s] != -1.0)  // -1.0 marks an index without a value
            text += fixedNumber(job.SM[s], 4) + "\t";
    }
    text += "\r\r\n";

    text += "  N1=" + QString::number(N1) + "\tN2=" + QString::number(N2) + "\r\r\n";
    text += "\n";
    return text;
}

namespace {

// The four univariate statistics of one score from its group's moments.
struct Univariate {
    double mean, sd, skewness, kurtosis;
};

// sd * variance is the cube of sd. For example, variance 4 gives sd 2; m3 = 8 then gives skewness
// 8 / 8 = 1, and m4 = 48 gives kurtosis 48 / 16 = 3.
Univariate univariate(double mean, double variance, double m3, double m4)
{
    const double sd = std::sqrt(variance);
    return {mean, sd, m3 / (sd * variance), m4 / (variance * variance)};
}

}  // namespace

QString summaryStatistics(mainWidget& w, const ::data& job, const GroupMoments& group1,
                          const GroupMoments& group2)
{
    // Group 2's total-score moments describe Form Y, which is why they head the GROUP 2-Y column.
    // The V columns use the m03 and m04 moments of each group.
    const Univariate columns[4] = {
        univariate(group1.MX, group1.VX, group1.m30, group1.m40),
        univariate(group2.MX, group2.VX, group2.m30, group2.m40),
        univariate(group1.MV, group1.VV, group1.m03, group1.m04),
        univariate(group2.MV, group2.VV, group2.m03, group2.m04),
    };

    QString text = job.title;
    text += "\r\n\r\n\r\n UNIVARIATE SUMMARY STATISTICS\r\n";
    text += "                 GROUP 1-X       GROUP 2-Y       GROUP 1-V       GROUP 2-V\r\n";
    const char* const labels[4] = {"MEAN", "SD", "SKEWNESS", "KURTOSIS"};
    // Rows are statistics and columns are groups, so each row picks one member from all four
    // column structs.
    for (int row = 0; row < 4; ++row) {
        text += labelCell(w, labels[row], 10);
        for (const Univariate& c : columns) {
            const double values[4] = {c.mean, c.sd, c.skewness, c.kurtosis};
            text += numberCell(w, values[row], 6, 16);
        }
        if (row < 3)
            text += "\r\n";  // the kurtosis row is ended by the next heading
    }

    text += "\r\n\r\n\r\n\r\n\r\n BIVARIATE SUMMARY STATISTICS\r\n";
    text += "                GROUP 1-XV      GROUP 2-YV\r\n";
    // The lambdas below capture nothing, so they convert to these plain function pointers.
    struct Bivariate {
        const char* label;
        double (*value)(const GroupMoments&);
    };
    const Bivariate rows[7] = {
        {"COV", [](const GroupMoments& g) { return g.CXV; }},
        {"COR", [](const GroupMoments& g) { return g.CXV / std::sqrt(g.VX * g.VV); }},
        {"U21", [](const GroupMoments& g) { return g.U21; }},
        {"U12", [](const GroupMoments& g) { return g.U12; }},
        {"U31", [](const GroupMoments& g) { return g.U31; }},
        {"U13", [](const GroupMoments& g) { return g.U13; }},
        {"U22", [](const GroupMoments& g) { return g.U22; }},
    };
    for (const Bivariate& row : rows) {
        text += labelCell(w, row.label, 10) + numberCell(w, row.value(group1), 6, 16) +
                numberCell(w, row.value(group2), 6, 16) + "\r\n";
    }
    return text;
}

QString regressionHeading(const ::data& job, int group)
{
    // Group 1 took Form X and group 2 took Form Y.
    const QString form = group == 1 ? "X" : "Y";
    return titleBlock(job) + "\r\n\r\n\r\n REGRESSION ANALYSIS GROUP " + QString::number(group) +
           " - MEANS AND STANDARD DEVIATIONS OF " + form + " GIVEN V\r\n";
}

QString cumulativeDistributions(mainWidget& w, const ::data& job, const RunResults& run)
{
    QString text = titleBlock(job);
    text += "\r\n\r\n\r\n  RELATIVE CUMULATIVE FREQUENCY DISTRIBUTIONS FOR X AND Y";
    text += "\r\nSCORE GROUP 1 ON X  GROUP 2 ON Y  GROUP S ON X  GROUP S ON Y\r\n";
    // With KX 40 and KY 36, the rows 37 to 40 repeat the Y columns of score 36.
    const int top = std::max(job.KX, job.KY);
    for (int s = 0; s <= top; ++s) {
        // Above a form's maximum score its columns repeat the row of that maximum.
        const int x = scoreIndex(std::min(s, job.KX));
        const int y = scoreIndex(std::min(s, job.KY));
        text += numberCell(w, s, 0, 5) + numberCell(w, run.cumX1[x], 6, 13) +
                numberCell(w, run.cumY2[y], 6, 14) + numberCell(w, run.cumXS[x], 6, 14) +
                numberCell(w, run.cumYS[y], 6, 14) + "\r\n";
    }

    text += titleBlock(job);
    text += "\r\n\r\n\r\n RELATIVE CUMULATIVE FREQUENCY DISTRIBUTIONS FOR V\r\n\r\n";
    text += "SCORE GROUP 1 ON V GROUP 2 ON V GROUP S ON V\r\n\r\n";
    // V has its own score range KV, so it gets a separate table with its own title block.
    for (int v = 0; v <= job.KV; ++v) {
        const int j = scoreIndex(v);
        text += numberCell(w, v, 0, 5) + numberCell(w, run.cumV1[j], 6, 13) +
                numberCell(w, run.cumV2[j], 6, 14) + numberCell(w, run.cumVS[j], 6, 14) +
                "\r\n";
    }
    return text;
}
