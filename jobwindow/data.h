// The job record: one job's parameters as the engine and the run read them.
#pragma once

#include <QString>

struct data {
    QString out1File;     // primary output file (the printed report)
    QString oldFormFile;  // score data of the old form Y (group 2)
    QString newFormFile;  // score data of the new form X (group 1)
    QString out3File;     // secondary output file (the table of equivalents)
    QString title;        // job title
    int totalScoreField;  // position (from 1) of the total score in a data line
    int commonItemField;  // position (from 1) of the common-item score
    int extraFormatField; // third number of the report's format line
    int KX;               // maximum score of form X
    int KY;               // maximum score of form Y
    int KV;               // maximum common-item score
    int NSM;              // number of smoothing values
    int IW;               // not 0: supplemental output of the linear methods
    double W1;            // weight of group 1; negative: derived from the group sizes
    double SLIM;          // tail limit of the frequency-estimation range
    double SM[9];         // smoothing values at 1..NSM; -1.0 marks an unused index
};
