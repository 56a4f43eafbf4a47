// Everything one run computes, from the two score tables to both output texts, and
// the few computations of the run that belong to no engine routine.
#pragma once

#include <QString>

#include "data.h"
#include "tables.h"

class mainWidget;

// One group's fourteen population moments, in the order the engine returns them.
struct GroupMoments {
    double MX, MV, VX, VV, CXV;  // means, variances, covariance of total score and V
    double m30, m03, U21, U12;   // third-order central moments
    double m40, m04, U31, U13, U22;  // fourth-order central moments
};

// For each equating direction, the last score-point index below and the first above
// the range inside the tail limits.
struct SmoothLimits {
    int belowXtoY, aboveXtoY, belowYtoX, aboveYtoX;
};

// The work storage of the postsmoothing, shared by both directions and every
// smoothing value.
struct SplineWork {
    ScoreArray fitPoints, fitValues, fitSmoothed, fitSdevs;
    CoefRow fitCoef[ruva::kFitCoefRows];
    CoefRow resultCoef[ruva::kResultCoefRows];
    double store[ruva::kSplineWork + 1];  // used from index 1
};

// Every table, array and text of one run. A value-initialised RunResults holds zeros
// everywhere, which is the start every table and work array of the run needs.
struct RunResults {
    // Score data, as read; frequency estimation later pools and cumulates them.
    ScoreTable scoreTable1, scoreTable2;
    int N1, N2;
    double W2;

    GroupMoments groupMoments1, groupMoments2;

    // Frequency estimation.
    ScoreArray cumX1, cumY2, cumXS, cumYS;
    CommonItemArray cumV1, cumV2, cumVS;
    ScoreArray equivYofX, equivXofY;
    ScoreArray varYofX, varXofY;  // sampling variances, then standard errors (-999: none)
    SmoothLimits smoothLimits;
    int poolLow, poolHigh;
    CommonItemArray pooledV1, pooledV2, condSource, condTargetBelow, condTargetAt, pooledVS;

    // Score points -0.5, 0, 1, ..., K, K + 0.5 of each form.
    ScoreArray pointsX, pointsY;

    // Postsmoothing: row i, column s holds the smoothed Y equivalent of X's point i
    // for the smoothing value SM[s].
    SmoothedTable smoothedTable;
    ScoreArray smoothedYofX, smoothedXofY, invertedYofX;
    SplineWork splineWork;

    // Tucker and Levine linear equating.
    double tuckerMeanX, tuckerMeanY, tuckerSdX, tuckerSdY;
    ScoreArray tuckerEquiv, tuckerSE;
    double levineMeanX, levineMeanY, levineSdX, levineSdY;
    ScoreArray levineEquiv, levineSE;

    // Moments of X's and Y's score points under the synthetic distributions.
    double synthMeanX, synthSdX, synthSkewX, synthKurtX;
    double synthMeanY, synthSdY, synthSkewY, synthKurtY;

    QString reportText, secondaryText;
};

// Turns the sampling variances at indices 1..last into standard errors in place:
// the square root of every value of 0 or more, then, from the top down, the mean of
// each value and the one below it where both are positive. -999 marks stay.
void toStandardErrors(double* variances, int last);

// Fills the score points of a form with maximum score K at indices 1..K + 3.
void fillScorePoints(double* points, int K);

// The synthetic-population weight of group 1: W1 as given, or N1 / (N1 + N2)
// when it is negative.
double groupOneWeight(double W1, int N1, int N2);

// The run's steps between the form and the result window (each false after a
// message has been shown):
// both groups' score data read into the tables, a group without examinees refused;
bool readScoreData(mainWidget& w, const ::data& job, RunResults& run);
// the weights, every statistic, equating and section, and both output files written.
bool equateAndWrite(mainWidget& w, ::data& job, RunResults& run);
