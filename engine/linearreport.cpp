// The supplemental output of the linear methods: both groups' sampling covariance
// matrices and, for every X score of each method, the terms of its standard error.
//
// Each line end comes before the line it opens, so the block ends on its last score
// line without a line end of its own.
#include "linear.h"

#include "mainwidget.h"
#include "numtext.h"

namespace ruva::linear {

namespace {

constexpr int kFirstMatrixCell = 13;
constexpr int kMatrixCell = 12;
constexpr int kScoreCell = 5;
constexpr int kValueCell = 10;
constexpr int kDecimals = 4;

QString cell(mainWidget& w, const QString& text, int width)
{
    return w.strFormat(text, width, QLatin1Char(' '), QLatin1Char('L'));
}

QString cell(mainWidget& w, double value, int width)
{
    return cell(w, fixedNumber(value, kDecimals), width);
}

// The lower triangle, row by row, on one line.
QString lowerTriangle(mainWidget& w, const SamplingCovariance& c)
{
    QString line;
    for (int row = 0; row < kBasicStats; ++row)
        for (int col = 0; col <= row; ++col)
            line += cell(w, c[row][col], line.isEmpty() ? kFirstMatrixCell : kMatrixCell);
    return line;
}

}  // namespace

void appendSupplementHead(mainWidget& w, QString* report, const SamplingCovariance& covP,
                          const SamplingCovariance& covQ)
{
    *report += "\r\n\r\n SUPPLEMENTAL OUTPUT\r\n"
               " SAMPLING VARIANCE VARIANCE/COVARIANCE MATRIX FOR GROUP P\r\n\r\n\r\n";
    *report += "       MX          MV          SX          SV          SXV\r\n";
    *report += lowerTriangle(w, covP);
    *report += "\r\n\r\n SAMPLING VARIANCE VARIANCE/COVARIANCE MATRIX FOR GROUP Q\r\n\r\n";
    *report += "       MY          MV          SY          SV          SYV\r\n";
    *report += lowerTriangle(w, covQ);
    *report += "\r\n\r\n TUCKER EQUATING\r\n";
}

void appendLevineHeading(QString* report)
{
    *report += "\r\n\r\n\r\nLEVINE EQUATING\r\n";
}

void appendScoreLine(mainWidget& w, QString* report, int x, const ScoreResult& r)
{
    QString line = "\r\nSCORE =" + cell(w, QString::number(x), kScoreCell);
    // The derivative by group P's variance of X has no item of its own.
    const struct {
        const char* label;
        double value;
    } items[] = {
        {"        ZX =", r.z},           {"        EQUIV =", r.equiv},
        {"        SE =", r.se},          {"        DMPX =", r.byP[kMean]},
        {"      DMPV =", r.byP[kMeanV]}, {"      DVPV =", r.byP[kVarV]},
        {"      DCPXV =", r.byP[kCov]},  {"      DMQY =", r.byQ[kMean]},
        {"      DMQV =", r.byQ[kMeanV]}, {"      DVQY =", r.byQ[kVar]},
        {"      DVQV =", r.byQ[kVarV]},  {"      DCQYV =", r.byQ[kCov]},
    };
    for (const auto& item : items)
        line += QLatin1String(item.label) + cell(w, item.value, kValueCell);
    *report += line;
}

}  // namespace ruva::linear
