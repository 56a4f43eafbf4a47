// Tucker and Levine linear equating with delta-method standard errors.
//
// Both methods equate X to Y on the synthetic population w1 P + w2 Q:
//   e(x) = muS(Y) + sY (x - muS(X)) / sX,
//   muS(X) = muP(X) - w2 g1 D,  muS(Y) = muQ(Y) + w1 g2 D,  D = muP(V) - muQ(V),
// with g1 = cP / vPV, g2 = cQ / vQV (Tucker) or g1 = vPX / cP, g2 = vQY / cQ (Levine).
// Degenerate moments are not refused: they run through double arithmetic into
// infinities and NaNs.
#include "linear.h"

#include <cmath>

#include "mainwidget.h"

namespace ruva::linear {

// Builds the symmetric sampling covariance matrix of one group's five basic statistics, dividing
// each moment by the count N. The lambda writes both (row, col) and (col, row), so only one
// triangle is listed. For example, a variance of 25 with N = 1000 gives a variance of the mean of
// 0.025.
SamplingCovariance samplingCovariance(const LinearMoments& g)
{
    const double m20 = g.var, m02 = g.varV, m11 = g.cov;
    const double N = g.count;
    SamplingCovariance c{};
    auto set = [&c, N](int row, int col, double moment) {
        c[row][col] = moment / N;
        c[col][row] = c[row][col];
    };
    set(kMean, kMean, m20);
    set(kMeanV, kMean, m11);
    set(kMeanV, kMeanV, m02);
    set(kVar, kMean, g.m30);
    set(kVar, kMeanV, g.u21);
    set(kVar, kVar, g.m40 - m20 * m20);
    set(kVarV, kMean, g.u12);
    set(kVarV, kMeanV, g.m03);
    set(kVarV, kVar, g.u22 - m20 * m02);
    set(kVarV, kVarV, g.m04 - m02 * m02);
    set(kCov, kMean, g.u21);
    set(kCov, kMeanV, g.u12);
    set(kCov, kVar, g.u31 - m11 * m20);
    set(kCov, kVarV, g.u13 - m11 * m02);
    set(kCov, kCov, g.u22 - m11 * m11);
    return c;
}

// The variance of V in the synthetic mixture is the weighted within-group variances plus w1 w2 D².
// For example, weights of 0.5, D = 1 and variances of 4 and 6 give 0.25 + 2 + 3 = 5.25.
double syntheticVarV(const LinearMoments& p, const LinearMoments& q)
{
    const double w1 = p.weight, w2 = q.weight;
    const double D = p.meanV - q.meanV;
    return w1 * w2 * D * D + w1 * p.varV + w2 * q.varV;
}

// vSV comes from the caller, so Tucker and Levine share one value.
Synthetic synthetic(Method method, const LinearMoments& p, const LinearMoments& q, double vSV)
{
    const double w1 = p.weight, w2 = q.weight;
    const double vPX = p.var, vPV = p.varV, cP = p.cov;
    const double vQY = q.var, vQV = q.varV, cQ = q.cov;
    Synthetic s{};
    s.D = p.meanV - q.meanV;
    s.vSV = vSV;
    double varX, varY;
    if (method == Method::Tucker) {
        s.g1 = cP / vPV;  // regression slope of X on V in P
        s.g2 = cQ / vQV;
        // The variance is g1² times vSV plus the residual variance of X given V. For example, cP =
        // 6, vPV = 4 (g1 = 1.5), vSV = 5.25 and vPX = 25 give 11.8125 + 16 = 27.8125.
        varX = s.g1 * s.g1 * vSV + vPX - cP * cP / vPV;
        varY = s.g2 * s.g2 * vSV + vQY - cQ * cQ / vQV;
    } else {
        s.g1 = vPX / cP;  // internal anchor: total-score variance over its covariance with V
        s.g2 = vQY / cQ;
        varX = vPX + vPX * vPX * (vSV - vPV) / (cP * cP);
        varY = vQY + vQY * vQY * (vSV - vQV) / (cQ * cQ);
    }
    // For example, mean 20, w2 = 0.5, g1 = 1.5 and D = 1 give 20 - 0.75 = 19.25.
    s.meanX = p.mean - w2 * s.g1 * s.D;
    s.meanY = q.mean + w1 * s.g2 * s.D;
    s.sdX = std::sqrt(varX);
    s.sdY = std::sqrt(varY);
    return s;
}

namespace {

// g' C g
double quadraticForm(const StatVector& g, const SamplingCovariance& c)
{
    double sum = 0.0;
    for (int i = 0; i < kBasicStats; ++i)
        for (int j = 0; j < kBasicStats; ++j)
            sum += g[i] * c[i][j] * g[j];
    return sum;
}

}  // namespace

// Equates x through its synthetic z-score. It then fills byP and byQ with the derivatives of the
// equivalent with respect to each group's five statistics, which the delta method combines with
// covP and covQ.
ScoreResult equateScore(Method method, const LinearMoments& p, const LinearMoments& q,
                        const Synthetic& s, const SamplingCovariance& covP,
                        const SamplingCovariance& covQ, double x)
{
    const double w1 = p.weight, w2 = q.weight;
    const double vPX = p.var, vPV = p.varV, cP = p.cov;
    const double vQY = q.var, vQV = q.varV, cQ = q.cov;
    const double D = s.D, vSV = s.vSV, g1 = s.g1, g2 = s.g2, sX = s.sdX, sY = s.sdY;

    ScoreResult r{};
    // For example, x = 22, meanX = 19.25 and sdX = 5 give z = 0.55.
    const double z = (x - s.meanX) / sX;
    r.z = z;
    r.equiv = s.meanY + sY * z;

    StatVector& dP = r.byP;
    StatVector& dQ = r.byQ;
    // The derivative by muP(V) has the same form under both methods.
    dP[kMean] = -sY / sX;
    dP[kMeanV] = w2 * g1 * sY / sX + w1 * w2 * z * g2 * g2 * D / sY
                 - w1 * w2 * sY * z * g1 * g1 * D / (sX * sX) + w1 * g2;
    // The equivalent depends on muQ(Y) only additively through meanY, so this derivative is 1. The
    // means of V enter only through D = muP(V) - muQ(V), vSV included, so their two derivatives
    // are opposite.
    dQ[kMean] = 1.0;
    dQ[kMeanV] = -dP[kMeanV];
    if (method == Method::Tucker) {
        dP[kVar] = -z * sY / (2 * sX * sX);
        dP[kVarV] = -w2 * sY * g1 * D / (sX * vPV) + w1 * z * g2 * g2 / (2 * sY)
                    - sY * z * g1 * g1 * ((w1 + 1) - 2 * vSV / vPV) / (2 * sX * sX);
        dP[kCov] = w2 * sY * D / (sX * vPV) - sY * z * g1 * (vSV / vPV - 1) / (sX * sX);
        dQ[kVar] = z / (2 * sY);
        dQ[kVarV] = -w2 * sY * z * g1 * g1 / (2 * sX * sX)
                    + z * g2 * g2 * ((w2 + 1) - 2 * vSV / vQV) / (2 * sY) - w1 * g2 * D / vQV;
        dQ[kCov] = z * g2 * (vSV / vQV - 1) / sY + w1 * D / vQV;
    } else {
        dP[kVar] = -sY * z * (1 + 2 * vPX * (vSV - vPV) / (cP * cP)) / (2 * sX * sX)
                   + w2 * sY * D / (cP * sX);
        // The forms by vPV and vQV assume w2 = 1 - w1.
        dP[kVarV] = w1 * z * g2 * g2 / (2 * sY) + w2 * z * sY * g1 * g1 / (2 * sX * sX);
        dP[kCov] = z * sY * vPX * vPX * (vSV - vPV) / (sX * sX * cP * cP * cP)
                   - w2 * sY * vPX * D / (sX * cP * cP);
        dQ[kVar] = z * (1 + 2 * vQY * (vSV - vQV) / (cQ * cQ)) / (2 * sY) + w1 * D / cQ;
        dQ[kVarV] = -w1 * z * g2 * g2 / (2 * sY) - w2 * z * sY * g1 * g1 / (2 * sX * sX);
        dQ[kCov] = -z * vQY * vQY * (vSV - vQV) / (sY * cQ * cQ * cQ)
                   - w1 * vQY * D / (cQ * cQ);
    }

    // Delta method: the two groups are independent samples.
    r.se = std::sqrt(quadraticForm(dP, covP) + quadraticForm(dQ, covQ));
    return r;
}

}  // namespace ruva::linear

using namespace ruva::linear;

namespace {

// Holds the six output pointers of one method, so that one loop body fills the results of both
// Tucker and Levine.
struct MethodResults {
    double* meanX;
    double* meanY;
    double* sdX;
    double* sdY;
    double* equiv;
    double* se;
};

}  // namespace

// Computes both covariance matrices and vSV once. It then runs Tucker before Levine, writing each
// method's synthetic statistics and its equivalent and standard error for every score. Report
// lines are added only when IW is nonzero, in that same order, with the Levine heading between the
// two methods.
void mainWidget::LIN(QString* report,
                     double MXp, double VXp, double MVp, double VVp, double CXVp, double N1,
                     double W1, double m30p, double m03p, double U21p, double U12p,
                     double m40p, double m04p, double U31p, double U13p, double U22p,
                     double MYq, double VYq, double MVq, double VVq, double CYVq, double N2,
                     double W2, double m30q, double m03q, double U21q, double U12q,
                     double m40q, double m04q, double U31q, double U13q, double U22q,
                     int n, int IW,
                     double* tuckerMeanX, double* tuckerMeanY, double* tuckerSdX,
                     double* tuckerSdY, double* tuckerEquiv, double* tuckerSE,
                     double* levineMeanX, double* levineMeanY, double* levineSdX,
                     double* levineSdY, double* levineEquiv, double* levineSE)
{
    // The initialization is positional, so the argument order must follow the member order of
    // LinearMoments.
    const LinearMoments p{MXp,  VXp,  MVp,  VVp,  CXVp, N1,   W1,   m30p,
                          m03p, U21p, U12p, m40p, m04p, U31p, U13p, U22p};
    const LinearMoments q{MYq,  VYq,  MVq,  VVq,  CYVq, N2,   W2,   m30q,
                          m03q, U21q, U12q, m40q, m04q, U31q, U13q, U22q};
    const bool supplement = IW != 0;

    const SamplingCovariance covP = samplingCovariance(p);
    const SamplingCovariance covQ = samplingCovariance(q);
    if (supplement)
        appendSupplementHead(*this, report, covP, covQ);

    const double vSV = syntheticVarV(p, q);
    const MethodResults tucker{tuckerMeanX, tuckerMeanY, tuckerSdX,
                               tuckerSdY,   tuckerEquiv, tuckerSE};
    const MethodResults levine{levineMeanX, levineMeanY, levineSdX,
                               levineSdY,   levineEquiv, levineSE};
    for (const Method method : {Method::Tucker, Method::Levine}) {
        const MethodResults& out = method == Method::Tucker ? tucker : levine;
        if (method == Method::Levine && supplement)
            appendLevineHeading(report);
        const Synthetic s = synthetic(method, p, q, vSV);
        *out.meanX = s.meanX;
        *out.meanY = s.meanY;
        *out.sdX = s.sdX;
        *out.sdY = s.sdY;
        // Scores 0 .. n - 3 of X at indices 2 .. n - 1.
        for (int i = ruva::scoreIndex(0); i < n; ++i) {
            // Equivalents and standard errors are stored at the same index i as the score they
            // belong to.
            const int x = ruva::scoreAt(i);
            const ScoreResult r = equateScore(method, p, q, s, covP, covQ, x);
            out.equiv[i] = r.equiv;
            out.se[i] = r.se;
            if (supplement)
                appendScoreLine(*this, report, x, r);
        }
    }
}
