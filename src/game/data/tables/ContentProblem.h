#pragma once
// A fault in the shipped data: which table, which data row (1-based, 0 when the fault is not
// in one row), which column, and what is wrong.

#include <string>
#include <vector>

namespace game {

struct ContentProblem {
    std::string table;
    int row = 0;
    std::string column;
    std::string message;
};

using ContentProblems = std::vector<ContentProblem>;

// "TableMode row 3, column modeID: ..." (the row part is left out for row 0).
std::string Describe(const ContentProblem& problem);

}  // namespace game
