// The sections of the primary report and the text of the secondary file, each built
// from the run's results by a function of its own and appended by the run in order.
#pragma once

#include <QString>

#include "data.h"
#include "mainwidget.h"
#include "numtext.h"
#include "runresults.h"

// A number in fixed notation with the given decimals, right-aligned with blanks in
// a field of the given width (never cut).
inline QString numberCell(mainWidget& w, double value, int decimals, int width)
{
    return w.strFormat(fixedNumber(value, decimals), width, QLatin1Char(' '),
                       QLatin1Char('L'));
}

// A label left-aligned with blanks in a field of the given width.
inline QString labelCell(mainWidget& w, const QString& label, int width)
{
    return w.strFormat(label, width, QLatin1Char(' '), QLatin1Char('R'));
}

// The blank lines and the job title that open most sections.
inline QString titleBlock(const ::data& job)
{
    return QStringLiteral("\r\n\r\n\r\n\n") + job.title;
}

// The Braun-Holland linear equivalent of x: the line that matches the means and
// standard deviations of X and Y under the synthetic distributions.
inline double braunHollandEquivalent(const RunResults& run, double x)
{
    return ((x - run.synthMeanX) * run.synthSdY) / run.synthSdX + run.synthMeanY;
}

// --- layout and summary sections (reportsummary.cpp) ---

// The title, the format line and the lines of weights, smoothing values and group
// sizes that open the report.
QString jobHeader(const ::data& job, int N1, int N2);
// Univariate and bivariate summary statistics of both groups.
QString summaryStatistics(mainWidget& w, const ::data& job, const GroupMoments& group1,
                          const GroupMoments& group2);
// The title block and heading before the regression table of group 1 or 2.
QString regressionHeading(const ::data& job, int group);
// The cumulative distributions of X and Y, then those of V.
QString cumulativeDistributions(mainWidget& w, const ::data& job, const RunResults& run);

// --- equating sections (reportequating.cpp) ---

// Form Y equivalents of the form X integer scores by every method.
QString equivalentsSection(mainWidget& w, const ::data& job, const RunResults& run);
// Standard errors of the Tucker, Levine and equipercentile equivalents.
QString standardErrorsSection(mainWidget& w, const ::data& job, const RunResults& run);
// Means, standard deviations and higher moments in the synthetic population.
QString syntheticStatisticsSection(mainWidget& w, const ::data& job, const RunResults& run);
// Slopes and intercepts of the mean and linear methods.
QString slopesSection(mainWidget& w, const RunResults& run);
// Whether the closing section on the smoothed equivalents is written for this W1.
bool writesClosingSection(double W1);
// The moments of the smoothed equivalents under the synthetic distribution of X.
QString closingSection(mainWidget& w, const ::data& job, const RunResults& run);

// --- secondary output file (secondaryfile.cpp) ---

// The table of relative frequencies, equivalents and standard errors by X score.
QString secondaryFileText(mainWidget& w, const ::data& job, const RunResults& run);
