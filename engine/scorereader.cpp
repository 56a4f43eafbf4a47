// The score data reader: one group's score file into its bivariate frequency table.
//
// A score file holds one record per examinee and line. A line ends at a line feed,
// a carriage return followed by a line feed, or a lone carriage return. Blanks and
// tabs separate the fields, runs of them count as one separator, and the fields are
// numbered from 1. The total score and the common-item score are the fields at the
// two positions the job names; every other field is ignored.
//
// The file streams through one fixed buffer and every line is read whole, however
// long: only the fields up to the higher of the two positions are looked at, and
// the rest of the line is passed over with memchr. Only a regular file is read, and
// no more records than a 32-bit count holds.
#include "mainwidget.h"
#include "paths.h"
#include "scorereader.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The highest scores the table has rows and columns for.
constexpr int kHighestTotalInTable = ruva::scoreAt(ruva::kScoreRows - 1);
constexpr int kHighestCommonInTable = ruva::scoreAt(ruva::kCommonCols - 1);

bool isSeparator(unsigned char c) { return c == ' ' || c == '\t'; }

// White space around a number: tab, line feed, vertical tab, form feed, carriage
// return and, of the Latin-1 characters, the two space separators (blank, no-break
// space).
bool isNumberSpace(unsigned char c) { return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0xa0; }

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// One field read as a decimal integer, a byte at a time: optional white space, an
// optional sign, one or more digits, optional white space, nothing else, and a
// value in the 32-bit signed range.
class IntegerField {
public:
    void take(unsigned char c)
    {
        switch (phase_) {
        case Phase::Before:
            if (isNumberSpace(c))
                return;
            if (c == '-' || c == '+') {
                negative_ = c == '-';
                phase_ = Phase::Signed;
                return;
            }
            [[fallthrough]];
        case Phase::Signed:
            phase_ = isDigit(c) ? Phase::Digits : Phase::Invalid;
            magnitude_ = c - '0';
            return;
        case Phase::Digits:
            if (isDigit(c)) {
                // Past 2^31 the value is out of range whatever follows; stop growing.
                if (magnitude_ <= kOutOfRange)
                    magnitude_ = magnitude_ * 10 + (c - '0');
            } else {
                phase_ = isNumberSpace(c) ? Phase::After : Phase::Invalid;
            }
            return;
        case Phase::After:
            if (!isNumberSpace(c))
                phase_ = Phase::Invalid;
            return;
        case Phase::Invalid:
            return;
        }
    }

    // The value, when the field was present and well formed.
    bool value(int* result) const
    {
        if (phase_ != Phase::Digits && phase_ != Phase::After)
            return false;
        const std::int64_t v = negative_ ? -magnitude_ : magnitude_;
        if (v < INT32_MIN || v > INT32_MAX)
            return false;
        *result = int(v);
        return true;
    }

private:
    enum class Phase { Before, Signed, Digits, After, Invalid };
    static constexpr std::int64_t kOutOfRange = std::int64_t(1) << 31;

    Phase phase_ = Phase::Before;
    bool negative_ = false;
    std::int64_t magnitude_ = 0;
};

// Picks the two score fields out of one record, which may arrive in several pieces.
class RecordFields {
public:
    RecordFields(int totalPosition, int commonPosition)
        : totalPosition_(totalPosition), commonPosition_(commonPosition),
          lastPosition_(std::max(totalPosition, commonPosition))
    {
    }

    void feed(const char* p, const char* end)
    {
        while (p < end && !pastLast_) {
            if (!inField_) {
                while (p < end && isSeparator(*p))
                    ++p;
                if (p == end)
                    return;
                inField_ = true;
                ++field_;
                if (field_ > lastPosition_) {
                    pastLast_ = true;  // nothing further on this line matters
                    return;
                }
                current_ = field_ == totalPosition_    ? &total
                           : field_ == commonPosition_ ? &common
                                                       : nullptr;
            }
            if (current_) {
                while (p < end && !isSeparator(*p))
                    current_->take(static_cast<unsigned char>(*p++));
            } else {
                while (p < end && !isSeparator(*p))
                    ++p;
            }
            if (p < end)
                inField_ = false;  // a separator ended the field
        }
    }

    IntegerField total;
    IntegerField common;

private:
    int totalPosition_;
    int commonPosition_;
    int lastPosition_;
    int field_ = 0;  // number of the field being read, 0 before the first
    bool inField_ = false;
    bool pastLast_ = false;
    IntegerField* current_ = nullptr;
};

// Where the next line end lies in a buffer: at a line feed or a carriage return,
// whichever comes first. Each byte is searched once.
class LineEnds {
public:
    LineEnds(const char* begin, const char* end)
        : end_(end), nextLF_(search(begin, '\n')), nextCR_(search(begin, '\r'))
    {
    }

    const char* from(const char* p)
    {
        if (nextLF_ < p)
            nextLF_ = search(p, '\n');
        if (nextCR_ < p)
            nextCR_ = search(p, '\r');
        return std::min(nextLF_, nextCR_);
    }

private:
    const char* search(const char* p, char c) const
    {
        const void* hit = std::memchr(p, c, size_t(end_ - p));
        return hit ? static_cast<const char*>(hit) : end_;
    }

    const char* end_;
    const char* nextLF_;
    const char* nextCR_;
};

}  // namespace

int mainWidget::RREAD(QString file, int (*table)[55], int* count, int maxScore, int maxCommon)
{
    for (int row = 0; row < ruva::kScoreRows; ++row)
        std::fill(table[row], table[row] + ruva::kCommonCols, 0);

    const QString path = completedPath(file, appFolder);
    QFile in(path);
    // Only a regular file is opened: the open of a FIFO waits for a writer, and a
    // device such as /dev/zero never ends.
    if (!isRegularFile(path) || !in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        showErrorMsg("Can not open the file: " + path);
        return 1;
    }

    // Scores beyond the table are refused like any other score out of bounds.
    const int highestTotal = std::min(maxScore, kHighestTotalInTable);
    const int highestCommon = std::min(maxCommon, kHighestCommonInTable);
    const int totalPosition = jobData.totalScoreField;
    const int commonPosition = jobData.commonItemField;
    const bool positionsValid =
        totalPosition >= 0 && commonPosition >= 0 && totalPosition != commonPosition;

    std::vector<char> buffer(ruva::kScoreReadChunk);
    RecordFields fields(totalPosition, commonPosition);
    int records = 0;
    bool inRecord = false;   // bytes of the current record have been seen
    bool crEnded = false;    // the last chunk ended with a carriage return

    // The current record is complete: its two scores are counted, or its failure shown.
    auto finishRecord = [&]() -> bool {
        int total = 0;
        int common = 0;
        if (!fields.total.value(&total) || !fields.common.value(&common)) {
            showMessage("Error when Reading " + path);
            return false;
        }
        if (total < 0 || total > highestTotal || common < 0 || common > highestCommon) {
            showErrorMsg("One of the following scores read from " + path + " for person " +
                         QString::number(records) + " is out of bounds : " +
                         QString::number(total) + "," + QString::number(common));
            return false;
        }
        ++table[ruva::scoreIndex(total)][ruva::scoreIndex(common)];
        inRecord = false;
        return true;
    };

    for (;;) {
        const qint64 got = in.read(buffer.data(), ruva::kScoreReadChunk);
        if (got < 0) {
            showMessage("Error when Reading " + path);
            return 1;
        }
        if (got == 0)
            break;
        const char* p = buffer.data();
        const char* const end = p + got;
        if (crEnded && *p == '\n')
            ++p;  // the line feed of a CR LF pair split between two chunks
        crEnded = false;

        LineEnds lineEnds(p, end);
        while (p < end) {
            if (!inRecord) {
                if (records == std::numeric_limits<int>::max()) {
                    showMessage("Too many examinees in " + path);
                    return 1;
                }
                ++records;
                if (!positionsValid) {
                    showErrorMsg("The file format is not right.");
                    return 1;
                }
                fields = RecordFields(totalPosition, commonPosition);
                inRecord = true;
            }
            const char* lineEnd = lineEnds.from(p);
            fields.feed(p, lineEnd);
            if (lineEnd == end)
                break;  // the record goes on in the next chunk
            if (!finishRecord())
                return 1;
            p = lineEnd + 1;
            if (*lineEnd == '\r') {
                if (p == end)
                    crEnded = true;
                else if (*p == '\n')
                    ++p;
            }
        }
    }
    if (inRecord && !finishRecord())
        return 1;

    *count = records;
    return 0;
}
