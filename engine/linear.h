// Tucker and Levine linear equating under the common-item nonequivalent-groups
// design: the steps that mainWidget::LIN puts together, and the lines of its
// supplemental output.
//
// Group P took the new form X, group Q the old form Y; V is the common-item score
// in either group. Every moment is a population moment (divisor N).
#pragma once

#include <array>

#include <QString>

class mainWidget;

namespace ruva::linear {

// One group's sixteen numbers in the order in which LIN takes them.
struct LinearMoments {
    double mean;    // mean of the total score (X in P, Y in Q)
    double var;     // variance of the total score (m20)
    double meanV;   // mean of V
    double varV;    // variance of V (m02)
    double cov;     // covariance of the total score and V (m11)
    double count;   // number of examinees
    double weight;  // weight in the synthetic population
    double m30, m03;        // third central moments of the total score and of V
    double u21, u12;        // means of dx^2 dv and of dx dv^2
    double m40, m04;        // fourth central moments
    double u31, u13, u22;   // means of dx^3 dv, dx dv^3 and dx^2 dv^2
};

// The five basic statistics of a group, in the order of its sampling covariance
// matrix and of the derivatives that multiply it.
enum BasicStat { kMean = 0, kMeanV = 1, kVar = 2, kVarV = 3, kCov = 4, kBasicStats = 5 };

using StatVector = std::array<double, kBasicStats>;
using SamplingCovariance = std::array<StatVector, kBasicStats>;

// Large-sample covariance matrix of (mean, mean of V, variance, variance of V,
// covariance) of one group.
SamplingCovariance samplingCovariance(const LinearMoments& g);

enum class Method { Tucker, Levine };

// What a method derives from both groups before it equates any score.
struct Synthetic {
    double D;      // muP(V) - muQ(V)
    double vSV;    // synthetic variance of V
    double g1;     // the method's gamma of group P
    double g2;     // the method's gamma of group Q
    double meanX;  // synthetic mean of X
    double meanY;  // synthetic mean of Y
    double sdX;    // synthetic standard deviation of X
    double sdY;    // synthetic standard deviation of Y
};

// Synthetic variance of V; the same for both methods.
double syntheticVarV(const LinearMoments& p, const LinearMoments& q);

Synthetic synthetic(Method method, const LinearMoments& p, const LinearMoments& q, double vSV);

// One X score equated, with the partial derivatives of its equivalent by each
// group's basic statistics (index by BasicStat) and its delta-method standard error.
struct ScoreResult {
    double z;      // standardized score (x - muS(X)) / sX
    double equiv;  // equivalent on the Y scale
    double se;     // standard error of the equivalent
    StatVector byP;
    StatVector byQ;
};

ScoreResult equateScore(Method method, const LinearMoments& p, const LinearMoments& q,
                        const Synthetic& s, const SamplingCovariance& covP,
                        const SamplingCovariance& covQ, double x);

// --- supplemental output (linearreport.cpp) ---

// Heading, both groups' matrices and the Tucker heading.
void appendSupplementHead(mainWidget& w, QString* report, const SamplingCovariance& covP,
                          const SamplingCovariance& covQ);
void appendLevineHeading(QString* report);
void appendScoreLine(mainWidget& w, QString* report, int x, const ScoreResult& r);

}  // namespace ruva::linear
