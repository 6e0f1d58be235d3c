// The core solving one general beam for a web page (WebAssembly, built with emscripten).
// plankora_solve_scheme takes the scheme file's text (its lines, UTF-8, decimal comma) and
// answers in lines:
//   "M <text>\nQ <text>\n"  the largest bending moment, kg*m, and shear force, kg, 2 decimals
//   "refused\n"             supports and spans the solver cannot take
//   "error <message>\n"     a text that is no scheme file
#include "cp1251.h"
#include "generalfile.h"
#include "generalscheme.h"
#include "numtext.h"

#include <emscripten/emscripten.h>

#include <string>

using namespace plankora;

namespace {

std::string solve(const std::string& schemeText) {
    auto scheme = ReadGeneralScheme(utf8ToCp1251(schemeText), ',');
    if (!scheme)
        return "error " + scheme.error().message + '\n';
    SortLoadRows(scheme->loads);
    GeneralSchemeInput in;
    in.spanTexts = scheme->spanTexts;
    in.loads = scheme->loads;
    in.leftSupport = scheme->leftSupport;
    in.rightSupport = scheme->rightSupport;
    auto solved = SolveGeneralScheme(in);
    if (!solved)
        return "error " + solved.error().message + '\n';
    if (solved->refused)
        return "refused\n";
    return "M " + formatFixed(solved->MaxM, 2, ',') + "\nQ " + formatFixed(solved->MaxQ, 2, ',') +
           '\n';
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* plankora_solve_scheme(const char* schemeText) {
    // the answer stays valid until the next call; the page copies it at once
    static std::string answer;
    answer = solve(schemeText ? schemeText : "");
    return answer.c_str();
}
