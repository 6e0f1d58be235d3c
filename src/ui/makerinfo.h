#pragma once
/// \file makerinfo.h
/// The maker's strip under the pages: tagline, postal address with telephone and fax, web
/// address and logo, all read from one data file compiled into the program, so that a
/// maker rebrands the program by editing that file alone.

#include <QByteArray>
#include <QString>

namespace plankora::ui {

struct MakerInfo {
    QString tagline;
    QString address;
    QString web;
    QByteArray logoSvg; ///< a complete SVG document
};

/// The resource the program reads its maker's data from.
inline constexpr const char* kMakerResource = ":/maker/maker.xml";

/// Reads <maker> with <tagline>, <address>, <web> and <logo> holding one <svg> element.
/// Missing or malformed parts stay empty.
MakerInfo ParseMakerInfo(const QByteArray& xml);

/// The maker's data compiled into the program.
MakerInfo BuiltInMakerInfo();

} // namespace plankora::ui
