/*
 * Turns the program's arguments into either options to start with or a text and an exit status to
 * end with. ReadCommandLine parses once and then checks in a fixed order: a parse error or a stray
 * argument wins over --help, --help over --version, and --version over a bad --level. Each early
 * end goes through Exit, which sets exitStatus; a line returned without it means that the game
 * starts. Nothing here prints or quits, so the caller has to act on the result.
 */
#include "shell/command_line.h"

#include "game/level_number.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace corvennel {

namespace {

CommandLine Exit(int status, const QString& text) {
    CommandLine line;
    line.exitStatus = status;
    line.text = text;
    return line;
}

// Keeps only the last part of the path, so /usr/games/corvennel gives corvennel. An empty list
// gets a fixed name, because first() must not be called on one.
QString ProgramName(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("corvennel")
                               : QFileInfo(arguments.first()).fileName();
}

// An error, and where to look for the right way.
CommandLine BadCommandLine(const QString& program, const QString& why) {
    return Exit(kExitBadCommandLine,
                QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(program, why));
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    const QString program = ProgramName(arguments);
    const QCommandLineOption help({"h", "help"}, "Print these options and exit.");
    const QCommandLineOption version({"v", "version"}, "Print the version and exit.");
    const QCommandLineOption level("level", "Start straight into level <N>.", "N");
    const QCommandLineOption noMusic("no-music", "Start with the music off for this run.");
    QCommandLineParser parser;
    parser.setApplicationDescription("First-person 3D maze game with a maze editor.");
    parser.addOptions({help, version, level, noMusic});
    // parse() only reports an error, where process() would print it and end the program by itself.
    if (!parser.parse(arguments)) {
        return BadCommandLine(program, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return BadCommandLine(program, "Unexpected argument '" +
                                           parser.positionalArguments().first() + "'.");
    }
    if (parser.isSet(help)) {
        // Qt names the program only through an application object, which does
        // not exist yet: the display is not needed to print the options.
        return Exit(kExitAfterPrinting, parser.helpText().replace("<executable_name>", program));
    }
    if (parser.isSet(version)) {
        return Exit(kExitAfterPrinting,
                    program + " " + QCoreApplication::applicationVersion() + "\n");
    }
    CommandLine line;
    line.options.musicOff = parser.isSet(noMusic);
    if (parser.isSet(level)) {
        const QString text = parser.value(level);
        // When --level is given more than once, value() returns the last one. An unreadable number
        // must be refused here, since an empty level in the options means that --level was not
        // given.
        line.options.level = ParseLevelNumber(text.toStdString());
        if (!line.options.level) {
            return BadCommandLine(program, "--level takes a level number from -32768 to 32767, "
                                           "not '" +
                                               text + "'.");
        }
    }
    return line;
}

} // namespace corvennel
