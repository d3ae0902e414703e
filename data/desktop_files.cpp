// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes what the desktop needs besides the binary, from the program's own drawing and quoting:
//   icons <folder>                          the icon theme's PNGs and SVG, under <folder>/hicolor
//   glyph <file>                            the glyph alone, light on nothing, for the top bar
//   entry <template> <program> <file>       the desktop entry, its @EXEC@ running <program>
//   service <template> <program> <file>     the D-Bus service file, likewise
// Icons are made at build time; the others at install time, when the binary's place is known.

#include "shell/command_line/command_line.h"
#include "shell/platform/startup/login_item.h"
#include "views/theme/app_icon.h"
#include "views/theme/glyph.h"
#include "views/theme/style.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

using namespace tarvolin;

namespace {

bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "desktop_files: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool writeIcons(const QString& folder)
{
    const QString name = QString::fromLatin1(APP_ID);
    for (const int size : APP_ICON_SIZES) {
        const QString path = QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name);
        if (!write(path, png(renderAppIcon(size))))
            return false;
    }
    return write(QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(folder, name), appIconSvg());
}

// The top bar's item draws its ring itself and the glyph inside from this picture, large enough
// to be scaled down sharply at any scale.
bool writeGlyph(const QString& path)
{
    constexpr int PIXELS = 64;
    return write(path, png(renderGlyphPixels(PIXELS, palette::ink, PIXELS)));
}

// `templatePath` with its @EXEC@ replaced by the program as `quoted`.
bool writeFilled(const QString& templatePath, const QString& quoted, const QString& path)
{
    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "desktop_files: cannot read %s: %s\n", qPrintable(templatePath),
                     qPrintable(in.errorString()));
        return false;
    }
    return write(path, in.readAll().replace("@EXEC@", quoted.toUtf8()));
}

}  // namespace

int main(int argc, char* argv[])
{
    const QStringList args = argumentsOf(argc, argv).mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("icons"))
        return writeIcons(args[1]) ? 0 : 1;
    if (args.size() == 2 && args[0] == QLatin1String("glyph"))
        return writeGlyph(args[1]) ? 0 : 1;
    // The entry quoted as the login item quotes it, so that both start the same program.
    if (args.size() == 4 && args[0] == QLatin1String("entry"))
        return writeFilled(args[1], desktopEntryExec(args[2]), args[3]) ? 0 : 1;
    if (args.size() == 4 && args[0] == QLatin1String("service"))
        return writeFilled(args[1], shellQuoted(args[2]), args[3]) ? 0 : 1;
    std::fprintf(stderr,
                 "usage: desktop_files icons <folder> | glyph <file> | entry|service <template> <program> <file>\n");
    return 2;
}
