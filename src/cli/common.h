#pragma once
// Pieces every command of the command-line companion shares: the user's decimal separator, reading
// a general scheme file, printing spans, reporting failures.

#include "arguments.h"
#include "diagramsamples.h"
#include "generalscheme.h"
#include "json.h"
#include "result.h"
#include "simplescheme.h"

#include <string>
#include <vector>

namespace plankora::cli {

/// The user's decimal separator from the C library's locale of the environment, by the
/// window's rule (decimalSeparatorOf); '.' when that locale is not installed.
char userDecimalSeparator();

/// Reads a general scheme file into the solver's input, load rows in the table's order. A file
/// that does not open says why.
Result<GeneralSchemeInput> readGeneralSchemeFile(const std::string& path, char decimalSeparator);

/// Reads a simplified scheme file as the page of a freshly started window takes it: a file
/// that names no scheme leaves the page's first scheme. A file that does not open says why.
Result<SimplePageTexts> readSimpleSchemeFile(const std::string& path, char decimalSeparator);

/// The message of a simplified scheme that is not computed.
inline const char* const kSimpleNotSolvedMessage =
    "Схема не рассчитана: в используемом поле не число, нулевая длина или недопустимый "
    "результат.";

/// Writes "nodeKinds": [...].
void writeNodeKinds(JsonWriter& json, const std::vector<std::int32_t>& nodeKinds);

/// Writes "deflection": {f, span, x} of the largest deflection of solved spans under E and I,
/// or returns the computation's error.
Status writeDeflection(JsonWriter& json, const std::vector<TProlet>& prolets, double E, double I);

/// Writes "spans": [...] with kind, L, MLeft, MRight, xExtr, MExtr of every span.
void writeSpans(JsonWriter& json, const std::vector<TProlet>& prolets);

/// "reactions": every supported node's node index, x (m), R (kg) and, at a fixed end, M
/// (kg*m); with `vertical` (one per reaction) also "RVertical", kg.
void writeReactions(JsonWriter& json, const std::vector<SupportReaction>& reactions,
                    const std::vector<float>* vertical = nullptr);

/// Writes "samples": every sample point of the solved spans as {span (0-based), x (m from the
/// beam's left end), M (kg*m), QLeft, QRight (kg)}.
void writeSamples(JsonWriter& json, const std::vector<TProlet>& prolets);

/// The message of --samples on a scheme that has no solved spans.
inline const char* const kNoSamplesMessage = "Схема не рассчитана: значений эпюр нет.";

/// Prints `table` as CSV to stdout (UTF-8, a header line, numbers with `decimalSeparator`,
/// fields parted by CsvFieldSeparator) and returns 0.
int succeedCsv(const NumberTable& table, char decimalSeparator);

/// Prints the message to stderr and returns the exit status of a failed command.
int fail(const std::string& message);

/// Prints a finished JSON document to stdout and returns 0.
int succeed(const JsonWriter& json);

} // namespace plankora::cli
