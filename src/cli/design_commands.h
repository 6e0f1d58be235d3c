#pragma once
#include "common.h"
#include "designvalues.h"
#include "sectioncheck.h"
#include "simplescheme.h"

#include <set>
#include <string>
#include <vector>

namespace plankora::cli {

/// The scheme's solved spans and the page's inputs of a design run.
struct Prepared {
    DesignPageInput input;
    std::vector<TProlet> prolets; ///< of the scheme the run uses
    bool simplified = false;
    GeneralSchemeInput scheme; ///< the general scheme as read (empty for --simple)
    GeneralSolution solution;  ///< its solution
    Options options;
    SimplePageTexts simplePage;    ///< the simplified scheme as read (--simple only)
    SimpleSolution simpleSolution; ///< its solution
};

/// The node kinds and the inclination of the scheme a run uses.
SchemeSupports SupportsOf(const Prepared& prepared);

/// Reads FILE and the design options (plus `moreWithValue` and `moreSwitches`) and solves
/// the scheme; the message of the first failure otherwise.
Result<Prepared> prepareDesignRun(const std::vector<std::string>& args,
                                  const std::set<std::string>& moreWithValue = {},
                                  const std::set<std::string>& moreSwitches = {});

/// plankora-cli check FILE [design options] [--samples [--csv]]: the check of one section, as
/// "Расчет" runs it; with --samples also its bending line.
int runCheck(const std::vector<std::string>& args);

/// plankora-cli select FILE [design options]: the checks over the whole assortment.
int runSelect(const std::vector<std::string>& args);

/// The usage lines of both commands.
extern const char* const kDesignUsage;

} // namespace plankora::cli
