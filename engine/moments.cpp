// Moments: one group's bivariate moments from its frequency table, and the moments
// of a set of values under a distribution given by cumulative proportions.
#include "mainwidget.h"

#include <cmath>

// Population moments (divisor N) of the total score s and the common-item score v
// over the cells of rows 2..rowEnd-1 and columns 2..colEnd-1.
void mainWidget::BSTATS(int (*table)[55], int N, int rowEnd, int colEnd, int /*lastRow*/,
                        int /*lastCol*/, double* MX, double* MV, double* VX, double* VV,
                        double* CXV, double* m30, double* m03, double* U21, double* U12,
                        double* m40, double* m04, double* U31, double* U13, double* U22)
{
    *MX = *MV = *VX = *VV = *CXV = 0.0;
    *m30 = *m03 = *U21 = *U12 = 0.0;
    *m40 = *m04 = *U31 = *U13 = *U22 = 0.0;
    const int firstIndex = ruva::scoreIndex(0);

    for (int row = firstIndex; row < rowEnd; ++row) {
        const double s = ruva::scoreAt(row);
        for (int col = firstIndex; col < colEnd; ++col) {
            const double f = table[row][col];
            *MX += f * s;
            *MV += f * ruva::scoreAt(col);
        }
    }
    *MX /= N;
    *MV /= N;

    for (int row = firstIndex; row < rowEnd; ++row) {
        const double dx = ruva::scoreAt(row) - *MX;
        for (int col = firstIndex; col < colEnd; ++col) {
            const double f = table[row][col];
            const double dv = ruva::scoreAt(col) - *MV;
            *VX += f * dx * dx;
            *VV += f * dv * dv;
            *CXV += f * dx * dv;
            *m30 += f * dx * dx * dx;
            *m03 += f * dv * dv * dv;
            *U21 += f * dx * dx * dv;
            *U12 += f * dx * dv * dv;
            *m40 += f * dx * dx * dx * dx;
            *m04 += f * dv * dv * dv * dv;
            *U31 += f * dx * dx * dx * dv;
            *U13 += f * dx * dv * dv * dv;
            *U22 += f * dx * dx * dv * dv;
        }
    }
    for (double* m : {VX, VV, CXV, m30, m03, U21, U12, m40, m04, U31, U13, U22})
        *m /= N;
}

// Mean, standard deviation, skewness and kurtosis (3 not subtracted) of values[2..n]
// with probabilities cumDist[i] - cumDist[i-1], taken as they are.
void TSTATS(double* values, double* cumDist, double* mean, double* sd, double* skewness,
            double* kurtosis, int n)
{
    *mean = *sd = *skewness = *kurtosis = 0.0;
    for (int i = 2; i <= n; ++i)
        *mean += (cumDist[i] - cumDist[i - 1]) * values[i];

    double m2 = 0.0, m3 = 0.0, m4 = 0.0;  // central moments
    for (int i = 2; i <= n; ++i) {
        const double p = cumDist[i] - cumDist[i - 1];
        const double d = values[i] - *mean;
        m2 += p * d * d;
        m3 += p * d * d * d;
        m4 += p * d * d * d * d;
    }
    *kurtosis = m4 / (m2 * m2);
    *sd = std::sqrt(m2);
    *skewness = m3 / (*sd * *sd * *sd);
}
