// Cubic smoothing spline (Reinsch's procedure).
//
// Among all functions g with a square-integrable second derivative, the fit
// minimises the integral of g''^2 subject to
//     chi = sum_i ((g(x_i) - y_i) / dy_i)^2 <= S.
// The solution is the natural cubic spline with knots at the data points. With
// c the knot values of g''/2 (c_1 = c_n = 0), the spline's continuity gives
// T c = Q' g, T tridiagonal with diagonal (2/3)(h_{i-1} + h_i) and off-diagonal
// (1/3) h_i, Q' the second divided differences. For a Lagrange multiplier p
// the knot values are g = y - p D^2 Q u with (p Q' D^2 Q + T) u = Q' y, a
// five-band system; a Newton iteration on p brings chi(p) up to S.
#include "mainwidget.h"

#include <cmath>

namespace {

using ruva::kSplineMaxPoints;
using ruva::kSplineStore;

// Elements of a coefficient row that hold the three upper bands of the system.
constexpr int kBandB = 1;  // diagonal p-term: rho_i^2 + rho1_i^2 + rho2_i^2
constexpr int kBandC = 2;  // first off-diagonal
constexpr int kBandD = 3;  // second off-diagonal

enum SplineError {
    kTooManyPoints = 129,  // more points than the coefficient rows or the store allow
    kTooFewPoints = 130,   // fewer than two points
    kNotIncreasing = 131,  // two successive points not strictly increasing
    kNotFinite = 132,      // data, deviations or smoothing value not finite
};

// The fit's work vectors, each used at indices 0..n + 1.
struct SplineStore {
    double rho[kSplineStore];   // weighted second differences, later the factor
    double rho1[kSplineStore];
    double rho2[kSplineStore];
    double tau[kSplineStore];   // diagonal of T
    double tau1[kSplineStore];  // off-diagonal of T
    double u[kSplineStore];     // solution of the band system (g''/2 at the knots)
    double v[kSplineStore];     // D^2 Q u, the correction of the values
    double a[kSplineStore];     // second differences of the data slopes, Q' y
};

QString splineError(int code)
{
    return QString("ERROR IN SPLINE SOLUTION  = ") + QString::number(code) + "\r\n";
}

bool allFinite(const double* x, int n)
{
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(x[i]))
            return false;
    return true;
}

}  // namespace

QString ICSSCU(double* points, double* values, double* sdevs, int nPoints, double smoothing,
               double* smoothed, double (*coef)[4], int coefRows, double* /*work*/)
{
    const int n = nPoints;
    const double S = smoothing;
    const double* x = points;
    const double* y = values;
    const double* dy = sdevs;

    if (coefRows < n - 1 || n > kSplineMaxPoints)
        return splineError(kTooManyPoints);
    if (n < 2)
        return splineError(kTooFewPoints);
    if (x[2] - x[1] <= 0)
        return splineError(kNotIncreasing);
    if (!allFinite(x, n) || !allFinite(y, n) || !allFinite(dy, n) || !std::isfinite(S))
        return splineError(kNotFinite);

    SplineStore st{};
    double* rho = st.rho;
    double* rho1 = st.rho1;
    double* rho2 = st.rho2;
    double* tau = st.tau;
    double* tau1 = st.tau1;
    double* u = st.u;
    double* v = st.v;
    double* a = st.a;

    // Set-up: slopes, their differences, T and the weighted second-difference bands.
    double p = 0;
    double h = x[2] - x[1];
    double f = (y[2] - y[1]) / h;
    double g = 0;
    double e = 0;
    for (int i = 2; i <= n - 1; ++i) {
        g = h;
        h = x[i + 1] - x[i];
        if (h <= 0)
            return splineError(kNotIncreasing);
        e = f;
        f = (y[i + 1] - y[i]) / h;
        a[i] = f - e;
        tau[i] = 0.6666667 * (g + h);
        tau1[i] = 0.33333333 * h;
        rho2[i] = dy[i - 1] / g;
        rho[i] = dy[i + 1] / h;
        rho1[i] = -dy[i] / g - dy[i] / h;
    }

    // Upper bands of Q' D^2 Q.
    for (int i = 2; i <= n - 1; ++i) {
        coef[i][kBandB] = rho[i] * rho[i] + rho1[i] * rho1[i] + rho2[i] * rho2[i];
        coef[i][kBandC] = rho[i] * rho1[i + 1] + rho1[i] * rho2[i + 1];
        coef[i][kBandD] = rho[i] * rho2[i + 2];
    }
    double chi = -S;  // weighted sum of squares of the current p

    for (;;) {
        // Factor p Q' D^2 Q + T and solve for u (forward elimination).
        for (int i = 2; i <= n - 1; ++i) {
            rho1[i - 1] = f * rho[i - 1];
            rho2[i - 2] = g * rho[i - 2];
            rho[i] = 1 / (p * coef[i][kBandB] + tau[i] - f * rho1[i - 1] - g * rho2[i - 2]);
            u[i] = a[i] - rho1[i - 1] * u[i - 1] - rho2[i - 2] * u[i - 2];
            f = p * coef[i][kBandC] + tau1[i] - h * rho1[i - 1];
            g = h;
            h = coef[i][kBandD] * p;
        }
        // Back substitution.
        for (int i = n - 1; i >= 2; --i)
            u[i] = rho[i] * u[i] - rho1[i] * u[i + 1] - rho2[i] * u[i + 2];

        // v = D^2 Q u and e = u' Q' D^2 Q u.
        e = 0;
        h = 0;
        for (int i = 1; i <= n - 1; ++i) {
            g = h;
            h = (u[i + 1] - u[i]) / (x[i + 1] - x[i]);
            v[i] = (h - g) * dy[i] * dy[i];
            e = e + v[i] * (h - g);
        }
        v[n] = -h * dy[n] * dy[n];
        e = e - v[n] * h;

        // chi = p^2 e. Stop once chi reaches S or stops growing; written so that
        // a value that is not a number also stops.
        g = chi;
        chi = e * p * p;
        if (!(chi < S && chi > g))
            break;

        // f = (Q' v)' A^{-1} (Q' v) with A = p Q' D^2 Q + T, through the factor of A;
        // d chi / dp = 2 p (e - p f).
        f = 0;
        h = (v[2] - v[1]) / (x[2] - x[1]);
        for (int i = 2; i <= n - 1; ++i) {
            g = h;
            h = (v[i + 1] - v[i]) / (x[i + 1] - x[i]);
            g = h - g - rho1[i - 1] * rho[i - 1] - rho2[i - 2] * rho[i - 2];
            f = f + g * rho[i] * g;
            rho[i] = g;
        }
        h = e - p * f;
        if (!(h > 0))
            break;

        // Newton step on sqrt(chi(p)) - sqrt(S).
        p = p + (S - chi) / ((std::sqrt(S / e) + p) * h);
    }

    for (int i = 1; i <= n; ++i)
        smoothed[i] = y[i] - p * v[i];

    // Arithmetic that overflowed gives no fit.
    if (!std::isfinite(chi) || !allFinite(smoothed, n))
        return splineError(kNotFinite);
    return QString();
}
