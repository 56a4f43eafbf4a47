// The form checks: the job form copied into the job record, or a message.
#include "mainwidget.h"

#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

#include "numtext.h"
#include "paths.h"

int mainWidget::readDataFromInterface(::data* job)
{
    // Stage 1: empty fields, in three groups (a field of blanks is not empty).
    const QLineEdit* const groups[3][3] = {
        {out1Edit, out3Edit, nullptr},
        {oldFormEdit, newFormEdit, titleEdit},
        {w1Edit, slimEdit, nullptr},
    };
    for (const auto& group : groups) {
        for (const QLineEdit* edit : group) {
            if (edit && edit->text().isEmpty()) {
                showMessage("Please input all the necessary parameters.");
                return 1;
            }
        }
    }

    // Stage 2: fill the record.
    job->out1File = completedPath(out1Edit->text(), appFolder);
    job->oldFormFile = oldFormEdit->text();
    job->newFormFile = newFormEdit->text();
    job->out3File = completedPath(out3Edit->text(), appFolder);
    job->title = titleEdit->text();
    job->totalScoreField = totalScoreFieldSpin->value();
    job->commonItemField = commonItemFieldSpin->value();
    job->KX = kxSpin->value();
    job->KY = kySpin->value();
    job->KV = kvSpin->value();
    job->IW = iwSpin->value();
    job->W1 = toDoublePrefix(w1Edit->text());
    job->SLIM = toDoublePrefix(slimEdit->text());
    job->NSM = nsmSpin->value();

    int count = 0;
    while (count < ruva::kMaxSmooth && !smEdits[count]->text().isEmpty()) {
        job->SM[count + 1] = toDoublePrefix(smEdits[count]->text());
        ++count;
    }
    for (int k = count + 1; k <= ruva::kMaxSmooth; ++k)
        job->SM[k] = -1.0;
    job->SM[0] = -1.0;

    // Stage 3: the smoothing-value count, the job's bounds, the weight and the files.
    if (job->NSM != count) {
        showMessage("The number of SM value is not correct.");
        return 1;
    }
    if (job->KX > ruva::kMaxTotalScore || job->KY > ruva::kMaxTotalScore ||
        job->KV > ruva::kMaxCommonScore) {
        showMessage("The maximum scores are too large: KX and KY can be at most 151 and KV "
                    "at most 51.");
        return 1;
    }
    if (std::isnan(job->SLIM) || job->SLIM > 0.5) {
        showMessage("SLIM must be a number not greater than 0.5.");
        return 1;
    }
    if (!std::isfinite(job->W1)) {
        showMessage("W1 must be a finite number.");
        return 1;
    }

    // The output files: writing one empties it, so neither may be a data file, and
    // the secondary file would replace the primary one.
    const QString dataFiles[] = {completedPath(job->newFormFile, appFolder),
                                 completedPath(job->oldFormFile, appFolder)};
    for (const QString& output : {job->out1File, job->out3File}) {
        for (const QString& dataFile : dataFiles) {
            if (sameFile(output, dataFile)) {
                showMessage("An output file can not be one of the score data files: " + output);
                return 1;
            }
        }
    }
    if (sameFile(job->out1File, job->out3File)) {
        showMessage("The primary and the secondary output file must be different.");
        return 1;
    }
    return 0;
}
