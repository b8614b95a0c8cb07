// The real program started with a command line it answers without a window:
// help and version on standard output, a bad command line and a missing
// display as one Polish message with their exit statuses. No display is
// offered, so any attempt to open a window would abort the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct TRun {
    int status = -1;
    QString out, err;
};

TRun RunProgram(const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(KOLVAR_PROGRAM, args);
    TRun run;
    if (!process.waitForFinished(30000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(Program, AnswersItsCommandLineWithoutADisplay) {
    int argc = 1;
    char name[] = "kolvar-program-tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    struct TCase {
        QStringList args;
        int status;
        QString outStart;
        QString err;
    };
    const TCase cases[] = {
        {{"--help"}, 0, "Użycie: kolvar [PLIK]\n", ""},
        {{"-h"}, 0, "Użycie: kolvar [PLIK]\n", ""},
        {{"--version"}, 0, "Kolvar, wersja " KOLVAR_VERSION "\n", ""},
        {{},
         1,
         "",
         "kolvar: gra potrzebuje pulpitu graficznego, a nie znaleziono żadnego (zmienne "
         "DISPLAY i WAYLAND_DISPLAY nie są ustawione).\n"},
        {{"partia.pgn"}, 1, "", ""},
        {{"--wersja"}, 2, "", "kolvar: nieznana opcja „--wersja”.\nPomoc: kolvar --help\n"},
        {{"a.pgn", "b.pgn"},
         2,
         "",
         "kolvar: można otworzyć tylko jeden plik naraz, a podano ich więcej.\n"
         "Pomoc: kolvar --help\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const TRun run = RunProgram(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(c.outStart.isEmpty() ? run.out.isEmpty() : run.out.startsWith(c.outStart))
            << run.out.toStdString();
        if (c.status == 1) {
            EXPECT_EQ(run.err.count(u'\n'), 1) << "one line";
            EXPECT_TRUE(run.err.startsWith("kolvar: gra potrzebuje pulpitu graficznego"));
        }
        if (!c.err.isEmpty() || c.status == 0) {
            EXPECT_EQ(run.err, c.err);
        }
    }
}

}  // namespace
