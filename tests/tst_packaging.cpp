// The Debian package as a user gets it: built by cpack from this build tree,
// unpacked into a temporary root, and checked there: every file where the
// desktop looks for it, the programs running, the desktop entry and the
// AppStream data valid, the manual pages and the completion knowing every
// option that --help names.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The status is the exit code only after a normal exit. It stays -1 if the program could not
// start, ran out of time or crashed, so a check for 0 covers all of these, and err gives the
// reason in the first two cases.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Runs a program in the C locale with an empty settings store and no
// display; a program that does not end within the time fails the run.
Run run(const QString &program, const QStringList &arguments, int timeout = 60000,
        const QString &folder = QString())
{
    // Static, so all runs of this process share one folder: it starts empty, keeps what a program
    // stores there for the later runs, and is deleted at exit.
    static QTemporaryDir settings;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without the two display variables a program that tries to open a window cannot reach the
    // desktop of whoever runs the test. LANGUAGE goes too, as it can select translations in spite
    // of LC_ALL, and the checks compare English text.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("XDG_CONFIG_HOME", settings.path());
    process.setProcessEnvironment(environment);
    // An empty folder leaves the program in the working directory of the test itself.
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted()) {
        result.err = process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeout)) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed. What it had
        // printed until then is dropped, and the status stays -1.
        process.waitForFinished();
        result.err = QStringLiteral("did not end in time");
        return result;
    }
    // After a crash the exit code means nothing, so it must not be passed on as if the program had
    // chosen it.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The option names an --help output lists, as "-s" and "--size": the
// entries start two blanks in, their wrapped descriptions far further.
QStringList helpOptions(const QString &help)
{
    QStringList names;
    // A line "  -s, --size <size>" gives "-s, --size": the names end at the first blank not
    // preceded by a comma, so the placeholder stays out. Wrapped descriptions have a further blank
    // where the dash is required and do not match.
    static const QRegularExpression line(QStringLiteral("^  (-[^ ,]+(?:, -[^ ,]+)*)"),
                                         QRegularExpression::MultilineOption);
    auto lines = line.globalMatch(help);
    while (lines.hasNext()) {
        for (const QString &name : lines.next().captured(1).split(QStringLiteral(", ")))
            names.append(name);
    }
    // Sorted here and in manualOptions() and complete(), so that the lists can be compared whole,
    // whatever order each source uses.
    names.sort();
    return names;
}

// The option names of a manual page's OPTIONS section.
QStringList manualOptions(const QString &roff)
{
    const int start = roff.indexOf(QStringLiteral("\n.SH OPTIONS"));
    // The search starts one character on, as the heading of OPTIONS itself would match again. The
    // section ends where the next heading begins.
    const int end = roff.indexOf(QStringLiteral("\n.SH "), start + 1);
    QStringList names;
    // Takes bold text that begins with one or two escaped dashes, up to the change back to roman,
    // so an argument in another font stays out. "\fB\-\-size\fR" is captured as "\-\-size" and
    // becomes "--size" once the escapes are replaced.
    static const QRegularExpression bold(QStringLiteral("^\\\\fB((?:\\\\-){1,2}(?:[^\\\\]|\\\\-)+)\\\\fR"));
    const QStringList lines = roff.mid(start, end - start).split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        // Only the line straight after .TP is the tag of an entry. Options that are merely
        // mentioned in a description, bold or not, are left out this way.
        if (lines[i - 1] != QLatin1String(".TP"))
            continue;
        for (const QString &part : lines[i].split(QStringLiteral(", "))) {
            const QRegularExpressionMatch match = bold.match(part);
            if (match.hasMatch())
                names.append(match.captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-")));
        }
    }
    names.sort();
    return names;
}

} // namespace

class PackagingTest : public QObject
{
    Q_OBJECT

private slots:
    // Builds and unpacks the package once for all tests. If it fails, Qt Test runs none of the
    // others, so they may rely on the root being filled.
    void initTestCase();

    void control();
    void filesInPlace_data();
    void filesInPlace();
    void iconSizes();
    void programsRun_data();
    void programsRun();
    void desktopEntryValid();
    void metainfoValid();
    void manualListsEveryOption_data();
    void manualListsEveryOption();
    void completionOffersEveryOption();
    void completionValues_data();
    void completionValues();

private:
    QString usr(const QString &path) const { return root.filePath("usr/" + path); }
    QStringList complete(const QStringList &words, const QString &folder);
    // The media types the AppStream data says the program opens, in order.
    QStringList metainfoMediaTypes() const;

    // Holds the built package, the unpacked root and the photos for the completion tests, and
    // takes them all with it when the test object is destroyed.
    QTemporaryDir work;
    QDir root;
    QString package;
};

void PackagingTest::initTestCase()
{
    QVERIFY(work.isValid());
    // The manual pages and the changelog are made on demand only.
    const Run data = run(MORPHANE_CMAKE, {"--build", MORPHANE_BINARY_DIR, "--target",
                                          "morphane_package_data"}, 300000);
    QVERIFY2(data.status == 0, qPrintable(data.out + data.err));
    // -B sends the package into the temporary folder, so no older package in the build tree can be
    // mistaken for the new one. Five minutes are allowed, as for the build before it.
    const Run cpack = run(MORPHANE_CPACK, {"--config", QString(MORPHANE_BINARY_DIR) + "/CPackConfig.cmake",
                                           "-B", work.filePath("out")}, 300000);
    QVERIFY2(cpack.status == 0, qPrintable(cpack.out + cpack.err));
    package = work.filePath(QStringLiteral("out/morphane_%1_amd64.deb").arg(MORPHANE_VERSION));
    QVERIFY2(QFile::exists(package), qPrintable(cpack.out));
    root.setPath(work.filePath("root"));
    // Only unpacks the files: this needs no root rights, installs nothing and runs no maintainer
    // scripts.
    const Run extract = run("dpkg-deb", {"-x", package, root.path()});
    QVERIFY2(extract.status == 0, qPrintable(extract.err));
}

void PackagingTest::control()
{
    // Asked for a single field, dpkg-deb prints the value without the name; trimming takes off the
    // line end so that the values compare exactly.
    auto field = [this](const QString &name) { return run("dpkg-deb", {"-f", package, name}).out.trimmed(); };
    QCOMPARE(field("Package"), QString("morphane"));
    QCOMPARE(field("Version"), QString(MORPHANE_VERSION));
    QCOMPARE(field("Architecture"), QString("amd64"));
    QCOMPARE(field("Section"), QString("graphics"));
    QVERIFY(!field("Maintainer").isEmpty());
    QVERIFY(field("Homepage").startsWith("https://"));
    QVERIFY(!field("Description").isEmpty());
    // Computed from the programs' libraries, plus the plug-ins for SVG, TIFF,
    // WebP, HEIF, AVIF, JPEG XL and camera raw.
    const QString depends = field("Depends");
    // Looks for the names anywhere in the field, as an entry may carry a version condition after
    // its package name.
    for (const char *library : {"libqt5widgets5", "liblqr-1-0", "libexiv2-27", "libc6",
                                "libqt5svg5", "qt5-image-formats-plugins", "kimageformat-plugins",
                                "libdlib-data"})
        QVERIFY2(depends.contains(library), qPrintable(depends));
    QVERIFY(field("Recommends").contains("qttranslations5-l10n"));
}

void PackagingTest::filesInPlace_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {"bin/morphane", "bin/morphane-resize",
                             "share/applications/com.ombrel.Morphane.desktop",
                             "share/metainfo/com.ombrel.Morphane.metainfo.xml",
                             "share/icons/hicolor/scalable/apps/morphane.svg",
                             "share/man/man1/morphane.1.gz", "share/man/man1/morphane-resize.1.gz",
                             "share/bash-completion/completions/morphane-resize",
                             "share/morphane/help/guide.html",
                             "share/doc/morphane/copyright", "share/doc/morphane/changelog.gz"})
        QTest::newRow(path) << QString(path);
}

void PackagingTest::filesInPlace()
{
    QFETCH(QString, path);
    const QFileInfo file(usr(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    if (path.startsWith("bin/"))
        QVERIFY(file.isExecutable());
}

void PackagingTest::iconSizes()
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = usr(QStringLiteral("share/icons/hicolor/%1x%1/apps/morphane.png").arg(size));
        // No separate check for the file is needed: one that is missing or unreadable gives a null
        // image of 0 x 0, which fails the comparison.
        QCOMPARE(QImage(path).size(), QSize(size, size));
    }
}

void PackagingTest::programsRun_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("morphane") << "morphane";
    QTest::newRow("morphane-resize") << "morphane-resize";
}

// Without a display: --version and --help need no window.
void PackagingTest::programsRun()
{
    QFETCH(QString, program);
    const Run version = run(usr("bin/" + program), {"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("%1 %2\n").arg(program, MORPHANE_VERSION));
    const Run help = run(usr("bin/" + program), {"--help"});
    QCOMPARE(help.status, 0);
    // The program is started by its full path, so the usage line may show a folder before the
    // name. The blank after the name keeps "morphane" from matching "morphane-resize".
    QVERIFY2(QRegularExpression("^Usage: (\\S*/)?" + program + " ").match(help.out).hasMatch(),
             qPrintable(help.out));
}

void PackagingTest::desktopEntryValid()
{
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    // The skip ends the whole function, so without the validator the checks of the media types
    // below do not run either.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    const QString entry = usr("share/applications/com.ombrel.Morphane.desktop");
    const Run result = run(validator, {entry});
    QVERIFY2(result.status == 0 && !result.out.contains("error"), qPrintable(result.out + result.err));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The line ends on both sides make this the whole line and not a part of one. %f hands the
    // program a single file.
    QVERIFY(text.contains("\nExec=morphane %f\n"));
    QVERIFY(text.contains("\nIcon=morphane\n"));
    // The closing semicolon stays outside the capture; inside it, the split would yield an empty
    // last type that no reader knows.
    const QRegularExpressionMatch types = QRegularExpression("\nMimeType=([^\n]*);\n").match(text);
    QVERIFY(types.hasMatch());
    const QStringList claimed = types.captured(1).split(';');
    for (const char *type : {"image/jpeg", "image/png", "image/bmp", "image/tiff", "image/webp",
                             "image/heif", "image/avif", "image/jxl", "image/x-adobe-dng",
                             "image/x-canon-cr2", "image/x-canon-cr3", "image/x-nikon-nef",
                             "image/x-sony-arw", "image/x-olympus-orf", "image/x-fuji-raf",
                             "image/x-panasonic-rw2"})
        QVERIFY2(claimed.contains(type), type);
    // Each one the installed readers read, under its name or the name the
    // MIME database gives it (image/heic is image/heif's other name).
    const QMimeDatabase database;
    // These are the readers Qt finds on the machine that runs the test, so the image plug-ins must
    // be installed there as well.
    const QList<QByteArray> read = QImageReader::supportedMimeTypes();
    for (const QString &type : claimed) {
        const QMimeType known = database.mimeTypeForName(type);
        QVERIFY2(known.isValid(), qPrintable(type));
        QVERIFY2(read.contains(type.toLatin1()) || read.contains(known.name().toLatin1()),
                 qPrintable(type));
    }
    // A set drops duplicates, so the sizes differ as soon as one type is listed twice.
    QCOMPARE(claimed.size(), QSet<QString>(claimed.begin(), claimed.end()).size());
    // The order counts too, so a type added to one of the two files has to go to the same place in
    // the other.
    QCOMPARE(metainfoMediaTypes(), claimed);
}

QStringList PackagingTest::metainfoMediaTypes() const
{
    QFile file(usr("share/metainfo/com.ombrel.Morphane.metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList types;
    QXmlStreamReader xml(&file);
    // atEnd() also becomes true on a parse error, so malformed XML ends the loop with the types
    // found so far. Those, like the empty list for a file that does not open, then fail the
    // comparison with the desktop entry.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("mediatype"))
            types << xml.readElementText();
    }
    return types;
}

void PackagingTest::metainfoValid()
{
    const QString validator = QStandardPaths::findExecutable("appstreamcli");
    if (validator.isEmpty())
        QSKIP("appstreamcli is not installed (Debian package appstream)");
    // --no-net keeps the validator from following the links, so the result does not depend on a
    // connection.
    const Run result = run(validator, {"validate", "--no-net", "--explain",
                                       usr("share/metainfo/com.ombrel.Morphane.metainfo.xml")});
    QVERIFY2(result.status == 0, qPrintable(result.out + result.err));
}

void PackagingTest::manualListsEveryOption_data()
{
    programsRun_data();
}

void PackagingTest::manualListsEveryOption()
{
    QFETCH(QString, program);
    const Run manual = run("gzip", {"-dc", usr(QStringLiteral("share/man/man1/%1.1.gz").arg(program))});
    QCOMPARE(manual.status, 0);
    const QStringList options = helpOptions(run(usr("bin/" + program), {"--help"}).out);
    // Guards against two empty lists: if --help printed nothing readable, the comparison below
    // would otherwise pass against an empty section.
    QVERIFY(options.contains("--help"));
    // Equality works both ways: an option missing from the page fails, and so does one the page
    // still describes after the program has dropped it.
    QCOMPARE(manualOptions(manual.out), options);
    for (const char *section : {".SH SYNOPSIS", ".SH OPTIONS", ".SH EXAMPLES", ".SH FILES"})
        QVERIFY2(manual.out.contains(section), section);
    QVERIFY(manual.out.contains("Ombrel/Morphane.conf"));
    QVERIFY(manual.out.contains(program == "morphane" ? ".SH \"EXIT STATUS\"" : "Exit status:"));
}

// The completion script run as bash runs it on Tab; the reply, one per line.
QStringList PackagingTest::complete(const QStringList &words, const QString &folder)
{
    QString array;
    // Quoting keeps an empty last word as an element of its own, which stands for a cursor after a
    // blank. The words themselves must not contain a single quote.
    for (const QString &word : words)
        array += " '" + word + "'";
    // The words morphane-resize, --energy and an empty one give a COMP_CWORD of 2, the index of
    // the word being completed. With no reply printf still prints one blank line, which the split
    // below drops, so "nothing offered" arrives as an empty list.
    const QString script = QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; "
                                          "_morphane_resize; printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(usr("share/bash-completion/completions/morphane-resize"), array)
                               .arg(words.size() - 1);
    const Run result = run("bash", {"-c", script}, 60000, folder);
    // The error comes back as a reply that matches no expected list, so the failing comparison
    // shows what bash said.
    if (result.status != 0)
        return {"bash failed: " + result.err};
    QStringList reply = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    reply.sort();
    return reply;
}

void PackagingTest::completionOffersEveryOption()
{
    const QStringList options = helpOptions(run(usr("bin/morphane-resize"), {"--help"}).out);
    // Makes sure the help was really read before it serves as the expected list.
    QVERIFY(options.size() > 10);
    QCOMPARE(complete({"morphane-resize", "-"}, work.path()), options);
    const QStringList longOnes = options.filter(QRegularExpression("^--"));
    QCOMPARE(complete({"morphane-resize", "--"}, work.path()), longOnes);
}

void PackagingTest::completionValues_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("reply");
    QTest::newRow("directions") << QStringList{"morphane-resize", "--remove", "--direction", ""}
                                << QStringList{"auto", "horizontal", "vertical"};
    QTest::newRow("direction begun") << QStringList{"morphane-resize", "--direction", "ho"}
                                     << QStringList{"horizontal"};
    QTest::newRow("energies") << QStringList{"morphane-resize", "--energy", ""}
                              << QStringList{"across", "sobel"};
    QTest::newRow("fits") << QStringList{"morphane-resize", "-s", "50%x", "--fit", "s"}
                          << QStringList{"scale"};
    // The folder does hold files at this point; an option that takes a number must offer none of
    // them.
    QTest::newRow("no value for an amount") << QStringList{"morphane-resize", "--amount", ""}
                                            << QStringList();
    // An output is a file for one input or a folder.
    QTest::newRow("outputs") << QStringList{"morphane-resize", "-s", "50%x", "-o", ""}
                             << QStringList{"marks", "photo-marks.png", "photo.jpg", "small"};
    // The dot rules out photo-marks.png, which the plain "p" of the marks file row below still
    // offers.
    QTest::newRow("output file begun") << QStringList{"morphane-resize", "-o", "photo."}
                                       << QStringList{"photo.jpg"};
    QTest::newRow("long output folders") << QStringList{"morphane-resize", "--output", "s"}
                                         << QStringList{"small"};
    QTest::newRow("marks file") << QStringList{"morphane-resize", "-m", "p"}
                                << QStringList{"photo-marks.png", "photo.jpg"};
    // "small" is already the value of -o, so the empty word after it is an input and not another
    // output.
    QTest::newRow("inputs") << QStringList{"morphane-resize", "-s", "50%x", "-o", "small", ""}
                            << QStringList{"marks", "photo-marks.png", "photo.jpg", "small"};
    QTest::newRow("no value for a size") << QStringList{"morphane-resize", "-s", ""} << QStringList();
}

void PackagingTest::completionValues()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, reply);
    const QString folder = work.filePath("photos");
    // Runs again for each data row; mkpath() also succeeds when the folder is already there. The
    // replies expected above are the names created here.
    QVERIFY(QDir().mkpath(folder + "/small") && QDir().mkpath(folder + "/marks"));
    for (const char *name : {"photo.jpg", "photo-marks.png"}) {
        // Empty files will do, as the replies are compared by name only.
        QFile file(folder + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(complete(words, folder), reply);
}

// A core application is enough, as the test opens no window of its own and starts the programs as
// separate processes.
QTEST_GUILESS_MAIN(PackagingTest)
#include "tst_packaging.moc"
