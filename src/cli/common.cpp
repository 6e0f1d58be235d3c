#include "common.h"

#include "deflection.h"
#include "generalfile.h"
#include "numtext.h"
#include "textfile.h"

#include <QLocale>

#include <iostream>

namespace plankora::cli {

std::string Options::get(const std::string& name, const std::string& fallback) const {
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

Result<Options> parseOptions(const std::vector<std::string>& args,
                             const std::set<std::string>& withValue,
                             const std::set<std::string>& withoutValue) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            if (withValue.count(a)) {
                if (i + 1 >= args.size())
                    return Error{"Не задано значение параметра " + a + "."};
                o.values[a] = args[++i];
            } else if (withoutValue.count(a)) {
                o.flags.insert(a);
            } else {
                return Error{"Неизвестный параметр " + a + "."};
            }
        } else {
            o.positional.push_back(a);
        }
    }
    return o;
}

char userDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80)
        return static_cast<char>(point[0].unicode());
    return ',';
}

Result<char> decimalOption(const Options& options) {
    if (!options.values.count("--decimal"))
        return userDecimalSeparator();
    const std::string sep = options.get("--decimal");
    if (sep.size() != 1 || (sep[0] >= '0' && sep[0] <= '9') || sep[0] == '-' || sep[0] == '+')
        return Error{"Десятичный разделитель должен быть одним знаком, например \",\" или \".\"."};
    return sep[0];
}

Result<GeneralSchemeInput> readGeneralSchemeFile(const std::string& path, char decimalSeparator) {
    auto bytes = ReadFileBounded(path);
    if (!bytes)
        return bytes.error();
    auto scheme = ReadGeneralScheme(*bytes, decimalSeparator);
    if (!scheme)
        return scheme.error();
    GeneralSchemeInput in;
    in.spanTexts = std::move(scheme->spanTexts);
    in.leftSupport = scheme->leftSupport;
    in.rightSupport = scheme->rightSupport;
    in.loads = std::move(scheme->loads);
    SortLoadRows(in.loads);
    in.decimalSeparator = decimalSeparator;
    return in;
}

Result<SolveArgs> parseSolveArgs(const std::vector<std::string>& args,
                                 const std::set<std::string>& switches,
                                 const std::string& missingFile) {
    auto options = parseOptions(args, {"--decimal", "--E", "--I"}, switches);
    if (!options)
        return options.error();
    if (options->positional.size() != 1)
        return Error{missingFile};
    auto sep = decimalOption(*options);
    if (!sep)
        return sep.error();
    if (options->has("--E") != options->has("--I"))
        return Error{"Для прогиба нужны оба параметра: --E и --I."};
    SolveArgs a;
    a.file = options->positional[0];
    a.decimalSeparator = *sep;
    a.withDeflection = options->has("--E");
    if (a.withDeflection) {
        auto e = parseNumber(options->get("--E"), *sep);
        if (!e)
            return e.error();
        auto i = parseNumber(options->get("--I"), *sep);
        if (!i)
            return i.error();
        a.E = *e;
        a.I = *i;
    }
    return a;
}

void writeNodeKinds(JsonWriter& json, const std::vector<std::int32_t>& nodeKinds) {
    json.key("nodeKinds");
    json.beginArray();
    for (auto k : nodeKinds)
        json.value(static_cast<int>(k));
    json.endArray();
}

Status writeDeflection(JsonWriter& json, const std::vector<TProlet>& prolets, double E, double I) {
    auto d = ComputeMaxDeflection(prolets, E, I);
    if (!d)
        return d.error();
    json.key("deflection");
    json.beginObject();
    json.key("f");
    json.value(d->f);
    json.key("span");
    json.value(d->span);
    json.key("x");
    json.value(d->x);
    json.endObject();
    return Done{};
}

void writeSpans(JsonWriter& json, const std::vector<TProlet>& prolets) {
    json.key("spans");
    json.beginArray();
    for (const TProlet& p : prolets) {
        json.beginObject();
        json.key("kind");
        json.value(static_cast<int>(p.kind));
        json.key("L");
        json.value(p.L);
        json.key("MLeft");
        json.value(p.MLeft);
        json.key("MRight");
        json.value(p.MRight);
        json.key("xExtr");
        json.value(p.xExtr);
        json.key("MExtr");
        json.value(p.MExtr);
        json.endObject();
    }
    json.endArray();
}

int fail(const std::string& message) {
    std::cerr << message << '\n';
    return 1;
}

int succeed(const JsonWriter& json) {
    std::cout << json.text() << '\n';
    return 0;
}

} // namespace plankora::cli
