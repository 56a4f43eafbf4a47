// The run started by "OK": one whole job from the form to both output files and a
// new result window on them.
#include "mainwidget.h"

#include <QFile>
#include <QTextStream>

#include <cmath>

#include "paths.h"
#include "report.h"
#include "runresults.h"
#include "textedit.h"

using ruva::pointCount;
using ruva::scoreIndex;

void toStandardErrors(double* variances, int last)
{
    // Negative entries, such as the -999 marks, are skipped in both passes and stay as they are.
    for (int i = 1; i <= last; ++i) {
        if (variances[i] >= 0)
            variances[i] = std::sqrt(variances[i]);
    }
    // Downward, so that the lower neighbour is still the value of the first pass.
    for (int i = last; i >= 2; --i) {
        // Example: variances 4 at index 1 and 9 at index 2 become 2 and 3. Index 2 then becomes (3
        // + 2) / 2 = 2.5, and index 1 keeps 2.
        if (variances[i] > 0 && variances[i - 1] > 0)
            variances[i] = (variances[i] + variances[i - 1]) * 0.5;
    }
}

void fillScorePoints(double* points, int K)
{
    // The lower end point sits half a point below score 0.
    points[1] = -0.5;
    for (int i = scoreIndex(0); i <= scoreIndex(K); ++i)
        points[i] = ruva::scoreAt(i);
    // The upper end point sits half a point above K, at the last index that pointCount gives.
    points[pointCount(K)] = K + 0.5;
}

double groupOneWeight(double W1, int N1, int N2)
{
    // A negative W1 asks for group sizes as weights. For example, N1 = 300 and N2 = 200 give 300 /
    // 500 = 0.6.
    if (W1 < 0)
        return double(N1) / (double(N1) + double(N2));  // the sum may pass 32 bits
    return W1;
}

namespace {

void computeMoments(mainWidget& w, ScoreTable& table, int N, int K, int KV, GroupMoments& m)
{
    // The row and column ends limit the moments to this form's score points. The last row and
    // column are the table's own last indices.
    w.BSTATS(table, N, pointCount(K), pointCount(KV), ruva::kScoreRows - 1,
             ruva::kCommonCols - 1, &m.MX, &m.MV, &m.VX, &m.VV, &m.CXV, &m.m30, &m.m03,
             &m.U21, &m.U12, &m.m40, &m.m04, &m.U31, &m.U13, &m.U22);
}

void appendRegression(mainWidget& w, QString& report, ScoreTable& table, int N, int K,
                      int KV, const GroupMoments& m)
{
    // REGAN appends its table straight onto the report, right after the heading that the caller
    // has just added.
    w.REGAN(&report, table, N, pointCount(K), pointCount(KV), m.MX, m.VX, m.MV, m.VV, m.CXV);
}

void frequencyEstimation(mainWidget& w, const ::data& job, RunResults& run)
{
    SmoothLimits& limits = run.smoothLimits;
    w.FREQES(job.KX, job.KY, job.KV, run.N1, run.N2, job.W1, run.W2, run.scoreTable1,
             run.scoreTable2, run.cumX1, run.cumV1, run.cumY2, run.cumV2, run.cumXS,
             run.cumYS, run.cumVS, run.equivYofX, run.equivXofY, run.varYofX, run.varXofY,
             &limits.belowXtoY, &limits.aboveXtoY, &limits.belowYtoX, &limits.aboveYtoX,
             &run.poolLow, &run.poolHigh, job.SLIM, run.pooledV1, run.pooledV2,
             run.condSource, run.condTargetBelow, run.condTargetAt, run.pooledVS);
}

// One direction of the postsmoothing for one smoothing value. The result starts as
// the unsmoothed equivalents, so that a fit that fails leaves them unsmoothed.
void smoothDirection(mainWidget& w, double* points, double* equiv, double* sdev,
                     double* result, int K, int targetMax, int below, int above,
                     double smoothing, SplineWork& work)
{
    const int n = pointCount(K);
    for (int i = 1; i <= n; ++i)
        result[i] = equiv[i];
    // The top limit is passed as a count from the top, n - above + 1. For example, n = 43 and
    // above = 40 give 4. The spline work storage is reused by both directions and every smoothing
    // value.
    w.CCSSCU(points, equiv, result, work.resultCoef, sdev, smoothing, work.store, n,
             targetMax, below, n - above + 1, work.fitPoints, work.fitValues,
             work.fitSmoothed, work.fitSdevs, work.fitCoef, ruva::kSplineRows,
             ruva::kSplineWork);
}

// For each smoothing value: both directions smoothed, the Y-to-X result carried back
// onto the X points, and the mean of the two stored as that value's column.
void postsmooth(mainWidget& w, const ::data& job, RunResults& run)
{
    const SmoothLimits& limits = run.smoothLimits;
    const int nX = pointCount(job.KX);
    for (int s = 1; s <= job.NSM; ++s) {
        smoothDirection(w, run.pointsX, run.equivYofX, run.varYofX, run.smoothedYofX, job.KX,
                        job.KY, limits.belowXtoY, limits.aboveXtoY, job.SM[s], run.splineWork);
        smoothDirection(w, run.pointsY, run.equivXofY, run.varXofY, run.smoothedXofY, job.KY,
                        job.KX, limits.belowYtoX, limits.aboveYtoX, job.SM[s], run.splineWork);
        // Must follow the Y-to-X smoothing, because it reads smoothedXofY. It carries that Y-to-X
        // curve back onto the X points, so both directions end up as Y equivalents of X.
        SPNINV(run.pointsY, run.smoothedXofY, run.pointsX, run.invertedYofX, nX,
               pointCount(job.KY));
        for (int i = 1; i <= nX; ++i) {
            // The stored column is the plain mean of the X-to-Y curve and the inverted Y-to-X
            // curve.
            run.smoothedYofX[i] = (run.smoothedYofX[i] + run.invertedYofX[i]) * 0.5;
            run.smoothedTable[i][s] = run.smoothedYofX[i];
        }
    }
}

void linearEquating(mainWidget& w, const ::data& job, RunResults& run)
{
    const GroupMoments& p = run.groupMoments1;
    const GroupMoments& q = run.groupMoments2;
    // LIN receives the report text, so anything it adds lands after the cumulative distributions
    // and before the equivalents table.
    w.LIN(&run.reportText, p.MX, p.VX, p.MV, p.VV, p.CXV, run.N1, job.W1, p.m30, p.m03,
          p.U21, p.U12, p.m40, p.m04, p.U31, p.U13, p.U22, q.MX, q.VX, q.MV, q.VV, q.CXV,
          run.N2, run.W2, q.m30, q.m03, q.U21, q.U12, q.m40, q.m04, q.U31, q.U13, q.U22,
          pointCount(job.KX), job.IW, &run.tuckerMeanX, &run.tuckerMeanY, &run.tuckerSdX,
          &run.tuckerSdY, run.tuckerEquiv, run.tuckerSE, &run.levineMeanX, &run.levineMeanY,
          &run.levineSdX, &run.levineSdY, run.levineEquiv, run.levineSE);
}

void syntheticMoments(const ::data& job, RunResults& run)
{
    // Reads pointsX and cumXS, so fillScorePoints and frequency estimation must already have run.
    TSTATS(run.pointsX, run.cumXS, &run.synthMeanX, &run.synthSdX, &run.synthSkewX,
           &run.synthKurtX, pointCount(job.KX));
    TSTATS(run.pointsY, run.cumYS, &run.synthMeanY, &run.synthSdY, &run.synthSkewY,
           &run.synthKurtY, pointCount(job.KY));
}

// Writes one output file whole; false after a message has been shown.
bool writeOutputFile(mainWidget& w, const QString& path, const QString& text)
{
    QFile file(path);
    // Truncate makes the new text replace any earlier file whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        w.showErrorMsg("Can not open the file - " + path);
        return false;
    }
    QTextStream out(&file);
    // The text is written in the system's local encoding.
    out.setEncoding(QStringConverter::System);
    out << text;
    out.flush();
    const bool streamed = out.status() == QTextStream::Ok;
    file.close();
    // Closing flushes the file's own buffer, so the file's error is checked only after close,
    // alongside the stream's status.
    if (!streamed || file.error() != QFileDevice::NoError) {
        w.showErrorMsg("Can not write the file - " + path);
        return false;
    }
    return true;
}

}  // namespace

bool readScoreData(mainWidget& w, const ::data& job, RunResults& run)
{
    // A nonzero return stops the run, and this function shows no message of its own.
    if (w.RREAD(job.newFormFile, run.scoreTable1, &run.N1, job.KX, job.KV) != 0)
        return false;
    if (w.RREAD(job.oldFormFile, run.scoreTable2, &run.N2, job.KY, job.KV) != 0)
        return false;
    // A group without examinees has no distribution to equate.
    const struct {
        int count;
        const QString& file;
    } groups[2] = {{run.N1, job.newFormFile}, {run.N2, job.oldFormFile}};
    for (const auto& group : groups) {
        if (group.count == 0) {
            w.showErrorMsg("No examinee was read from " +
                           completedPath(group.file, w.appFolder));
            return false;
        }
    }
    return true;
}

bool equateAndWrite(mainWidget& w, ::data& job, RunResults& run)
{
    // W1 is written back into the job so that the header, every section and writesClosingSection
    // use the weight actually applied. W2 is always its complement.
    job.W1 = groupOneWeight(job.W1, run.N1, run.N2);
    run.W2 = 1 - job.W1;

    // The moments come before the header and summary because summaryStatistics and the regressions
    // read them.
    computeMoments(w, run.scoreTable1, run.N1, job.KX, job.KV, run.groupMoments1);
    computeMoments(w, run.scoreTable2, run.N2, job.KY, job.KV, run.groupMoments2);
    run.reportText += jobHeader(job, run.N1, run.N2);
    run.reportText += summaryStatistics(w, job, run.groupMoments1, run.groupMoments2);

    run.reportText += regressionHeading(job, 1);
    appendRegression(w, run.reportText, run.scoreTable1, run.N1, job.KX, job.KV,
                     run.groupMoments1);
    run.reportText += regressionHeading(job, 2);
    appendRegression(w, run.reportText, run.scoreTable2, run.N2, job.KY, job.KV,
                     run.groupMoments2);

    // Pools and cumulates both score tables: nothing reads them as read after this.
    frequencyEstimation(w, job, run);
    // These run before the postsmoothing, which uses them as standard deviations, and before the
    // standard-errors section, which prints them.
    toStandardErrors(run.varYofX, pointCount(job.KX));
    toStandardErrors(run.varXofY, pointCount(job.KY));
    // The points are needed by the postsmoothing, SPNINV and the synthetic moments that follow.
    fillScorePoints(run.pointsX, job.KX);
    fillScorePoints(run.pointsY, job.KY);
    run.reportText += cumulativeDistributions(w, job, run);

    postsmooth(w, job, run);
    linearEquating(w, job, run);
    syntheticMoments(job, run);

    run.reportText += equivalentsSection(w, job, run);
    run.reportText += standardErrorsSection(w, job, run);
    run.reportText += syntheticStatisticsSection(w, job, run);
    run.reportText += slopesSection(w, run);
    // The secondary text is complete before the optional closing section, which adds only to the
    // report.
    run.secondaryText = secondaryFileText(w, job, run);
    if (writesClosingSection(job.W1))
        run.reportText += closingSection(w, job, run);

    // Because && stops at the first false, the secondary file is not written when the report file
    // fails.
    return writeOutputFile(w, job.out1File, run.reportText) &&
           writeOutputFile(w, job.out3File, run.secondaryText);
}

void mainWidget::show_outputWindow_slot()
{
    if (readDataFromInterface(&jobData) != 0)
        return;
    // Value-initialisation zeroes every table and work array, which the engine routines need as
    // their starting state.
    RunResults run{};
    if (!readScoreData(*this, jobData, run))
        return;
    if (!equateAndWrite(*this, jobData, run))
        return;
    // The result window receives both output paths joined by a newline.
    auto* results =
        new TextEdit(nullptr, nullptr, jobData.out1File + "\n" + jobData.out3File, 2);
    results->show();  // the window lives on by itself; the run keeps no pointer to it
}
