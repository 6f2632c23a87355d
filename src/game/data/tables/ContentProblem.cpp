/*
 * Renders a fault as one line of text, dropping the parts it lacks.
 */
#include "game/data/tables/ContentProblem.h"

#include <fmt/format.h>

namespace game {

std::string Describe(const ContentProblem& problem) {
    std::string where = problem.table;
    if (problem.row > 0) {
        where += fmt::format(" row {}", problem.row);
    }
    // With row 0 the column follows the table name directly: "TableEnemy column price: ...".
    if (!problem.column.empty()) {
        where += (problem.row > 0 ? ", column " : " column ") + problem.column;
    }
    return where + ": " + problem.message;
}

}  // namespace game
