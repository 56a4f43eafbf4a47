// Regression of the total score X on the common-item score V for one group: the
// conditional means and standard deviations of X given V, the regression line, the
// correlation ratio and r squared, laid out as one table with its footer.
#include "mainwidget.h"
#include "numtext.h"

#include <cmath>
#include <cstdint>

namespace {

// One row per V score; F is the frequency, MN and SD the mean and standard deviation
// of X among those with that V score, RF and RCF the relative and cumulative
// relative frequency.
struct ConditionalRow {
    double F = 0.0;
    double MN = 0.0;
    double SD = 0.0;
    double RF = 0.0;
    double RCF = 0.0;
};

const char kHeader[] =
    "    V    F          RF         RCF          MN          SD     PRED MN     PRED SD"
    "      RES MN      RES SD\r\n";

}  // namespace

void mainWidget::REGAN(QString* report, int (*table)[55], int N, int rowEnd, int colEnd,
                       double MX, double VX, double MV, double VV, double CXV)
{
    const int firstIndex = ruva::scoreIndex(0);
    const int highestV = ruva::scoreAt(colEnd - 1);
    ConditionalRow rows[ruva::kCommonCols];

    double cumulative = 0.0;
    for (int v = 0; v <= highestV; ++v) {
        ConditionalRow& r = rows[v];
        const int col = ruva::scoreIndex(v);
        double sumX = 0.0;
        for (int row = firstIndex; row < rowEnd; ++row) {
            const std::int64_t f = table[row][col];
            r.F += double(f);
            sumX += double(f * ruva::scoreAt(row));
        }
        if (r.F > 0) {
            r.MN = sumX / r.F;
            double sumSquares = 0.0;
            for (int row = firstIndex; row < rowEnd; ++row) {
                const double dx = ruva::scoreAt(row) - r.MN;
                sumSquares += table[row][col] * dx * dx;
            }
            r.SD = std::sqrt(sumSquares / r.F);
        }
        r.RF = r.F / N;
        cumulative += r.RF;
        r.RCF = cumulative;
    }

    // Correlation ratio: between-V sum of squares over the total sum of squares.
    double between = 0.0;
    for (int v = 0; v <= highestV; ++v)
        between += rows[v].F * (rows[v].MN - MX) * (rows[v].MN - MX);
    const double ETASQ = between / (N * VX);
    const double b = CXV / VV;
    const double a = MX - b * MV;
    const double RSQ = CXV * CXV / (VX * VV);
    const double SEE_E = std::sqrt(VX * (1 - ETASQ));  // pooled SD of X within V scores
    const double SEE_R = std::sqrt(VX * (1 - RSQ));    // SD of X about the regression line

    auto cell = [this](double value, int decimals, int width) {
        return strFormat(fixedNumber(value, decimals), width, ' ', 'L');
    };

    QString text = kHeader;
    for (int v = 0; v <= highestV; ++v) {
        const ConditionalRow& r = rows[v];
        const double predicted = a + b * v;
        const bool occupied = r.F != 0;
        text += strFormat(QString::number(v), 5, ' ', 'L');
        text += cell(r.F, 0, 5);
        text += cell(r.RF, 4, 12);
        text += cell(r.RCF, 4, 12);
        text += cell(r.MN, 4, 12);
        text += cell(r.SD, 4, 12);
        text += cell(predicted, 4, 12);
        text += cell(SEE_E, 4, 12);
        text += cell(occupied ? r.MN - predicted : 0.0, 4, 12);
        text += cell(occupied ? r.SD - SEE_E : 0.0, 4, 12);
        text += "\r\n";
    }

    text += "\r\n\r\n\r\n PRED  = (" + cell(b, 4, 12) + ")*V+(" + cell(a, 4, 12) + ")";
    text += "\r\n ETASQUARE = " + cell(ETASQ, 4, 12) +
            "          SEE FOR ETASQUARE = " + cell(SEE_E, 4, 12);
    text += "\r\n RSQUARE = " + cell(RSQ, 4, 14) + "          SEE FOR RSQUARE = " +
            cell(SEE_R, 4, 14);
    *report += text;
}
