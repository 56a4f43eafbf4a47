// Sizes and index helpers shared by the engine's fixed-size tables.
//
// The routines keep the 1-based layout of the original Fortran: score s lives at
// index s + 2, index 1 stands for score -1 (0 in every cumulative distribution)
// and index 0 is never used.
#pragma once

namespace ruva {

constexpr int kMaxTotalScore = 151;   // largest KX or KY a job may have
constexpr int kMaxCommonScore = 51;   // largest KV a job may have

constexpr int kScoreRows = 155;       // rows of a scoreTable (total scores)
constexpr int kCommonCols = 55;       // columns of a scoreTable (common-item scores)
constexpr int kScoreLen = 156;        // entries of a scoreArray
constexpr int kCommonLen = 56;        // entries of a commonItemArray
constexpr int kSmoothCols = 9;        // columns of smoothedTable (index 0 unused)
constexpr int kMaxSmooth = 8;         // smoothing values per job
constexpr int kSplineRows = 153;      // coefficient rows a spline fit may fill (rows 1..153)
constexpr int kSplineWork = 1092;     // doubles of the spline's lent work store
constexpr int kSplineMaxPoints = 154; // most data points one spline fit takes
constexpr int kSplineStore = kSplineMaxPoints + 2;  // entries 0..n + 1 of each work vector
constexpr int kFitCoefRows = 193;     // rows of the coefficient block a fit fills
constexpr int kResultCoefRows = 154;  // rows of the coefficient block nothing reads

// Index of score s in a scoreArray, commonItemArray, table row or table column.
constexpr int scoreIndex(int s) { return s + 2; }
// Score that index i stands for.
constexpr int scoreAt(int i) { return i - 2; }
// Number of score points (-0.5, 0..K, K + 0.5) of a form with maximum score K.
constexpr int pointCount(int K) { return K + 3; }

}  // namespace ruva

using ScoreRow = int[ruva::kCommonCols];
using ScoreTable = ScoreRow[ruva::kScoreRows];
using ScoreArray = double[ruva::kScoreLen];
using CommonItemArray = double[ruva::kCommonLen];
using SmoothedTable = double[ruva::kScoreRows][ruva::kSmoothCols];
using CoefRow = double[4];

// The coefficient rows are used from row 1, so a block must hold kSplineRows + 1 rows.
static_assert(ruva::kFitCoefRows > ruva::kSplineRows, "fit coefficient block too small");
// kSplineRows rows admit kSplineRows + 1 points, which the spline's store must hold.
static_assert(ruva::kSplineRows + 1 <= ruva::kSplineMaxPoints, "spline store too small");
