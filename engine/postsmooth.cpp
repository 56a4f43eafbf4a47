// Postsmoothing of equipercentile equivalents with the cubic smoothing spline, and
// the inversion of a tabulated increasing function.
#include "mainwidget.h"

// Fits the spline to the equivalents at indices nBelow + 1 .. n - nAbove, weighted by
// their standard errors, and joins the fit by straight lines to (-0.5, -0.5) at
// index 1 and to (K + 0.5, targetMax + 0.5) at index n.
void mainWidget::CCSSCU(double* points, double* equiv, double* result,
                        double (* /*resultCoef*/)[4], double* sdev, double smoothing,
                        double* work, int pointCount, int targetMax, int nBelow, int nAbove,
                        double* fitPoints, double* fitValues, double* fitSmoothed,
                        double* fitSdevs, double (*fitCoef)[4], int coefRows,
                        int /*workLength*/)
{
    const int n = pointCount;
    const int NX = n - nBelow - nAbove;
    for (int k = 1; k <= NX; ++k) {
        fitPoints[k] = points[nBelow + k];
        fitValues[k] = equiv[nBelow + k];
        fitSdevs[k] = sdev[nBelow + k];
    }

    // The bound on the weighted sum of squares grows with the number of fitted points.
    const QString message = ICSSCU(fitPoints, fitValues, fitSdevs, NX, smoothing * NX,
                                   fitSmoothed, fitCoef, coefRows, work);
    if (!message.isEmpty()) {
        showErrorMsg(message);
        return;
    }

    result[1] = -0.5;
    result[n] = targetMax + 0.5;

    // Fitted values beyond the ends of the target scale leave the range: the first
    // cLow and the last cHigh fitted points.
    int cLow = 0;
    int cHigh = 0;
    for (int k = 1; k <= NX; ++k) {
        if (fitSmoothed[k] < result[1])
            ++cLow;
        if (fitSmoothed[k] > result[n])
            ++cHigh;
    }
    if (cLow + cHigh != 0) {
        for (int k = 1; k <= NX - cLow - cHigh; ++k) {
            fitPoints[k] = fitPoints[k + cLow];
            fitSmoothed[k] = fitSmoothed[k + cLow];
        }
        nBelow += cLow;
        nAbove += cHigh;
    }

    const int L = nBelow;     // last index below the kept fit
    const int M = n - nAbove; // last index of the kept fit
    if (L > 0) {
        const double s1 = (fitSmoothed[1] - result[1]) / (fitPoints[1] - points[1]);
        for (int i = 1; i <= L; ++i)
            result[i] = s1 * (points[i] - points[1]) + result[1];
    }
    for (int j = L + 1; j <= M; ++j)
        result[j] = fitSmoothed[j - L];
    if (nAbove > 0) {
        const double s2 = (result[n] - result[M]) / (points[n] - points[M]);
        for (int i = M; i <= n - 1; ++i)
            result[i] = result[n] - s2 * (points[n] - points[i]);
    }
}

// Inverts the increasing function tabY(tabX) by linear interpolation at each target,
// in one upward pass over the table; the targets increase. inverse[1] and inverse[n]
// are the ends -0.5 and n - 2.5 of a scale of n points. A target at or below tabY[1]
// gets tabX[1], one above the whole table tabX[tableCount].
void SPNINV(double* tabX, double* tabY, double* targets, double* inverse, int targetCount,
            int tableCount)
{
    const int n = targetCount;
    inverse[1] = -0.5;
    inverse[n] = n - 2.5;

    int j = 1;
    for (int i = 2; i <= n - 1; ++i) {
        while (j < tableCount && targets[i] > tabY[j])
            ++j;
        if (j == 1 || targets[i] > tabY[j]) {
            inverse[i] = tabX[j];  // outside the table
            continue;
        }
        inverse[i] = tabX[j - 1];
        const double step = tabY[j] - tabY[j - 1];
        if (step > 1e-6)
            inverse[i] = tabX[j - 1] + (tabX[j] - tabX[j - 1]) * (targets[i] - tabY[j - 1]) / step;
    }
}
