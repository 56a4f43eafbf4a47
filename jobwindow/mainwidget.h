// The job window: the job form, its checks, the run, and the engine routines that
// work for the run (each routine lives in a source file of its own topic).
#pragma once

#include <QString>
#include <QWidget>

#include "data.h"
#include "tables.h"

// Forward declarations are enough for these Qt classes, because the header holds them only as
// pointers and never needs their full definitions.
class QCloseEvent;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QSpinBox;

// The job form and the engine in one widget. show_outputWindow_slot drives the whole run through
// free functions in run.cpp, and those functions call back into the engine members here through a
// mainWidget reference. The engine members share no state with each other beyond the arrays that
// the run passes in.
class mainWidget : public QWidget {
    Q_OBJECT

public:
    mainWidget(QWidget* parent, const char* name, QString exeDir);
    ~mainWidget() override;

    // --- form checks (formchecks.cpp) ---
    int readDataFromInterface(::data* job);  // QWidget has a member named data

    // --- message boxes (engine/messages.cpp) ---
    void showErrorMsg(QString msg);
    // The run shows failures through showErrorMsg and then returns false. Neither this method nor
    // showMessage is called in the run's own steps.
    void showMessage(QString msg);

    // --- score data reader (engine/scorereader.cpp) ---
    int RREAD(QString file, int (*table)[55], int* count, int maxScore, int maxCommon);

    // --- text cells (engine/strformat.cpp) ---
    QString strFormat(QString text, int width, QChar fill, QChar side);

    // --- group moments (engine/moments.cpp) ---
    void BSTATS(int (*table)[55], int N, int rowEnd, int colEnd, int lastRow, int lastCol,
                double* MX, double* MV, double* VX, double* VV, double* CXV,
                double* m30, double* m03, double* U21, double* U12,
                double* m40, double* m04, double* U31, double* U13, double* U22);

    // --- regression (engine/regression.cpp) ---
    void REGAN(QString* report, int (*table)[55], int N, int rowEnd, int colEnd,
               double MX, double VX, double MV, double VV, double CXV);

    // --- frequency estimation (engine/freqest.cpp) ---
    void VLIM(double* cumV1, double* cumV2, int KV, int* poolLow, int* poolHigh);
    double CURE(int index, int maxScore, double totalCount, double* cum);
    // Called once per run, after both regressions have been appended. It pools and cumulates both
    // score tables in place. It fills the cumulative distributions, both directions of equivalents
    // with their sampling variances, and the smoothing limits and pool bounds, which the
    // postsmoothing and the report sections later read. W1 must already hold the weight actually
    // used, and W2 must equal 1 - W1.
    void FREQES(int KX, int KY, int KV, int N1, int N2, double W1, double W2,
                int (*table1)[55], int (*table2)[55],
                double* cumX1, double* cumV1, double* cumY2, double* cumV2,
                double* cumXS, double* cumYS, double* cumVS,
                double* equivYofX, double* equivXofY, double* varYofX, double* varXofY,
                int* belowXtoY, int* aboveXtoY, int* belowYtoX, int* aboveYtoX,
                int* poolLow, int* poolHigh, double SLIM,
                double* pooledV1, double* pooledV2, double* condSource,
                double* condTargetBelow, double* condTargetAt, double* pooledVS);

    // --- standard errors of frequency estimation (engine/freqerrors.cpp) ---
    double FVF(double A, double B, double P, double* h, double* f, double* g,
               double Na, double Nb, int K);
    double FCFG(double A, double B, double* a, double* b, double* c, double* d,
                double Na, double Nb, int K);
    double FCGLG(double A, double B, double* a, double* b, double C, double D,
                 double* c, double* d, double Na, double Nb, int K);
    double STDERR_(double ws, double wt, double ns, double nt, double Fs, double Gsb,
                   double g, double F, double Gb, double gT,
                   double* cS, double* cTb, double* cT, double* hS, double* hT, int K);

    // --- postsmoothing (engine/postsmooth.cpp) ---
    void CCSSCU(double* points, double* equiv, double* result, double (*resultCoef)[4],
                double* sdev, double smoothing, double* work, int pointCount,
                int targetMax, int nBelow, int nAbove,
                double* fitPoints, double* fitValues, double* fitSmoothed,
                double* fitSdevs, double (*fitCoef)[4], int coefRows, int workLength);

    // --- Tucker and Levine linear equating (engine/linear.cpp) ---
    void LIN(QString* report,
             double MXp, double VXp, double MVp, double VVp, double CXVp, double N1,
             double W1, double m30p, double m03p, double U21p, double U12p, double m40p,
             double m04p, double U31p, double U13p, double U22p,
             double MYq, double VYq, double MVq, double VVq, double CYVq, double N2,
             double W2, double m30q, double m03q, double U21q, double U12q, double m40q,
             double m04q, double U31q, double U13q, double U22q,
             int n, int IW,
             double* tuckerMeanX, double* tuckerMeanY, double* tuckerSdX, double* tuckerSdY,
             double* tuckerEquiv, double* tuckerSE,
             double* levineMeanX, double* levineMeanY, double* levineSdX, double* levineSdY,
             double* levineEquiv, double* levineSE);

private slots:
    void chooseOut1File_slot();
    void chooseOut3File_slot();
    void chooseNewFormFile_slot();
    void chooseOldFormFile_slot();
    // The run started by "OK", shown in run.cpp. It stops quietly on a nonzero return from
    // readDataFromInterface and stops after a message on any later failure.
    void show_outputWindow_slot();
    void readFromFile_slot();

protected:
    // --- closing: unsaved edits of the result windows (jobwindow/closing.cpp) ---
    void closeEvent(QCloseEvent* event) override;

private:
    // The only private helper of the window. The file-choosing slots above it are its likely
    // callers, but their code is not shown here.
    QString chooseFile(const QString& caption);

public:
    // The form's widgets are public so that the control-file reader, the run and
    // the tests reach them by their names.
    QPushButton* okButton;
    QLineEdit* out1Edit;
    QPushButton* out1Button;
    QLineEdit* oldFormEdit;
    QPushButton* newFormButton;
    QLineEdit* newFormEdit;
    QPushButton* oldFormButton;
    QLineEdit* out3Edit;
    QPushButton* out3Button;
    QLineEdit* titleEdit;
    QSpinBox* totalScoreFieldSpin;
    QSpinBox* commonItemFieldSpin;
    QSpinBox* kxSpin;
    QSpinBox* kySpin;
    QSpinBox* kvSpin;
    QSpinBox* iwSpin;
    QLineEdit* w1Edit;
    QLineEdit* slimEdit;
    QSpinBox* nsmSpin;
    QLineEdit* smEdits[8];
    QPushButton* readFromFileButton;
    QPushButton* quitButton;
    // Held as a pointer alongside the form widgets. Error text during the run goes through
    // showErrorMsg.
    QMessageBox* errorBox;
    ::data jobData;
    // Passed, together with a score-data file name, to completedPath when a message names the file
    // of a group without examinees.
    QString appFolder;
};

// Free functions of the engine.
void TSTATS(double* values, double* cumDist, double* mean, double* sd, double* skewness,
            double* kurtosis, int n);
// Returns a QString, unlike the other engine routines, which report through their arguments. It is
// not called in the run's shown steps.
QString ICSSCU(double* points, double* values, double* sdevs, int nPoints, double smoothing,
               double* smoothed, double (*coef)[4], int coefRows, double* work);
// The postsmoothing calls it with the Y points and the smoothed X-of-Y equivalents as the table
// and with the X points as the targets. It writes one value for each of the targetCount targets
// into inverse.
void SPNINV(double* tabX, double* tabY, double* targets, double* inverse, int targetCount,
            int tableCount);
