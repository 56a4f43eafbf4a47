// The score data reader's one size that its callers' tests need to know.
#pragma once

namespace ruva {

// Bytes the score data reader takes from its file at a time; a line may span any
// number of them.
constexpr long long kScoreReadChunk = 256 * 1024;

}  // namespace ruva
