// Delta-method sampling variance of a frequency-estimation equipercentile equivalent.
//
// A synthetic proportion of one form is  A P + B sum_i f(i) g(i): P a proportion of
// the form's own group (weight A, count Na), f the pooled common-item category
// proportions of the other group (weight B, count Nb) and g the own group's
// conditional proportions in each category. The two groups are independent samples;
// within a group the counts are multinomial. Arrays run over the categories 1..K
// (index 0 unused). The terms are added in a fixed order, which decides the last
// digits of the result.
#include <cmath>

#include "mainwidget.h"

// Variance of A P + B sum_i f(i) g(i).
double mainWidget::FVF(double A, double B, double P, double* h, double* f, double* g,
                       double Na, double Nb, int K)
{
    double V = A * A * P * (1.0 - P) / Na;
    for (int i = 1; i <= K; ++i) {
        const double vf = f[i] * (1.0 - f[i]) / Nb;  // variance of the other group's f(i)
        const double vg = g[i] * (1.0 - g[i]) / Na;  // h(i) times the variance of g(i)
        V = V + 2.0 * A * B * f[i] * vg
              + B * B * (vf * g[i] * g[i] + vg * (f[i] * f[i] + vf) / h[i]);
        for (int j = 1; j <= i - 1; ++j)
            V -= 2.0 * B * B * g[i] * g[j] * f[i] * f[j] / Nb;
    }
    return V;
}

// Covariance of sum_i s(i) c(i) and sum_i s(i) d(i), s(i) = A a(i) + B b(i), through the
// sampling of the category proportions a (count Na) and b (count Nb). The cross terms
// run over j < i, each taken twice with c of the later category and d of the earlier.
double mainWidget::FCFG(double A, double B, double* a, double* b, double* c, double* d,
                        double Na, double Nb, int K)
{
    double V = 0.0;
    for (int i = 1; i <= K; ++i) {
        V += A * A * a[i] * (1.0 - a[i]) / Na * c[i] * d[i];
        V += B * B * b[i] * (1.0 - b[i]) / Nb * c[i] * d[i];
        for (int j = 1; j <= i - 1; ++j) {
            V -= 2.0 * A * A * a[i] * a[j] * c[i] * d[j] / Na;
            V -= 2.0 * B * B * b[i] * b[j] * c[i] * d[j] / Nb;
        }
    }
    return V;
}

// Covariance of a synthetic cumulative proportion B C + A sum_i a(i) c(i) and the
// synthetic relative frequency B D + A sum_i a(i) d(i) of the same form: C, D, c and d
// come from the form's own group (weight B, count Nb, category proportions b), a from
// the other group (weight A, count Na).
double mainWidget::FCGLG(double A, double B, double* a, double* b, double C, double D,
                         double* c, double* d, double Na, double Nb, int K)
{
    double V = -B * B * C * D / Nb;  // two disjoint cells of one multinomial
    for (int i = 1; i <= K; ++i) {
        const double v = a[i] * (1.0 - a[i]) / Na;         // variance of a(i)
        const double t = -c[i] * d[i] / (Nb * b[i]);       // covariance of c(i) and d(i)
        V += 2.0 * A * B * t * a[i] * b[i];
        V += A * A * (t * (a[i] * a[i] + v) + v * c[i] * d[i]);
        for (int j = 1; j <= i - 1; ++j)  // pairs j < i, twice: d of the later, c of the earlier
            V -= 2.0 * A * A * a[i] * a[j] * d[i] * c[j] / Na;
    }
    return V;
}

// Variance of the equivalent y* - 0.5 + (Fs - Gsb) / g of the source score x, where Fs is
// the synthetic cumulative proportion at x, Gsb that of the target form at y* - 1 and g
// the (smoothed) synthetic density of the target form at y*.
double mainWidget::STDERR_(double ws, double wt, double ns, double nt, double Fs, double Gsb,
                           double g, double F, double Gb, double gT,
                           double* cS, double* cTb, double* cT, double* hS, double* hT, int K)
{
    const double VF = FVF(ws, wt, F, hS, hT, cS, ns, nt, K);     // Var(Fs)
    const double VG = FVF(wt, ws, Gb, hT, hS, cTb, nt, ns, K);   // Var(Gsb)
    const double Vg = FVF(wt, ws, gT, hT, hS, cT, nt, ns, K);    // Var(gs(y*))
    const double CFG = FCFG(ws, wt, hS, hT, cS, cTb, ns, nt, K);  // Cov(Fs, Gsb)
    const double CFg = FCFG(ws, wt, hS, hT, cS, cT, ns, nt, K);   // Cov(Fs, gs(y*))
    const double CGg = FCGLG(ws, wt, hS, hT, Gb, gT, cTb, cT, ns, nt, K);  // Cov(Gsb, gs(y*))
    if (g < 1e-8)
        g = 1.0 / (nt + 1.0);
    const double D = Fs - Gsb;
    const double V = (VF + VG - 2.0 * CFG + D * D * Vg / (g * g) + 2.0 * D * (CGg - CFg) / g)
                     / (g * g);
    return V > 0.0 ? V : std::fabs(V);  // fabs also turns -0.0 into 0.0
}
