#include "Language.h"

#include "Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#ifndef ZEMLOK_DATADIR_FROM_PROGRAM
#define ZEMLOK_DATADIR_FROM_PROGRAM "../share/zemlok"
#endif

namespace {

struct Translations {
    bool chosen = false;
    QString language = QStringLiteral("en");
    std::unique_ptr<QTranslator> program = std::make_unique<QTranslator>(); // the catalogue's texts
    std::unique_ptr<QTranslator> qt = std::make_unique<QTranslator>();      // Qt's own texts
    QString installed;   // the language installed in the application, if any
};

Translations& Current() {
    static Translations translations;
    return translations;
}

void ChooseIfNotChosen() {
    if (!Current().chosen) UseDesktopLanguage();
}

// The program's folder, also before the application exists (the start-up's
// fatal messages are told then).
QString ProgramDir() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// Another language from now on: the translations in use are taken out of
// the application and replaced by empty ones.
void Forget(Translations& current) {
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(current.program.get());
        QCoreApplication::removeTranslator(current.qt.get());
    }
    current.installed.clear();
    current.program = std::make_unique<QTranslator>();
    current.qt = std::make_unique<QTranslator>();
    current.chosen = true;
    current.language = QStringLiteral("en");
}

} // namespace

QStringList TranslationDirs() {
    const QString programDir = ProgramDir();
    return {QDir(programDir).filePath(QStringLiteral("translations")),
            QDir::cleanPath(programDir + QStringLiteral("/" ZEMLOK_DATADIR_FROM_PROGRAM "/translations"))};
}

QString UseLanguages(const QStringList& uiLanguages) {
    Translations& current = Current();
    Forget(current);
    for (const QString& language : uiLanguages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) break;
        QString name = language;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const QString& dir : TranslationDirs()) {
            // zemlok_pt_BR.qm, else zemlok_pt.qm
            if (current.program->load(QStringLiteral("zemlok_") + name, dir)) {
                current.language = QFileInfo(current.program->filePath()).completeBaseName().mid(7);
                return current.language;
            }
        }
    }
    return current.language;
}

QString UseDesktopLanguage() { return UseLanguages(QLocale::system().uiLanguages()); }

bool UseTranslationFile(const QString& path) {
    Translations& current = Current();
    Forget(current);
    if (!current.program->load(path)) {
        current.program = std::make_unique<QTranslator>();
        return false;
    }
    current.language = QFileInfo(path).completeBaseName().mid(7);
    return true;
}

bool TranslationLoaded() {
    ChooseIfNotChosen();
    return !Current().program->isEmpty();
}

void InstallLanguage() {
    ChooseIfNotChosen();
    Translations& current = Current();
    if (current.installed == current.language) return;
    QCoreApplication::removeTranslator(current.program.get());
    QCoreApplication::removeTranslator(current.qt.get());
    current.installed = current.language;
    if (current.language != QLatin1String("en") &&
        current.qt->load(QLocale(current.language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(current.qt.get());
    if (!current.program->isEmpty()) QCoreApplication::installTranslator(current.program.get());
    if (Tr(Msg::LayoutDirection) == QLatin1String("RTL")) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

QString Tr(const Text& text) {
    ChooseIfNotChosen();
    const CatalogueEntry& entry = Entry(text.Message());
    const int count = text.Count().value_or(-1);
    const QString translated = Current().program->translate(entry.context, entry.source, entry.comment, count);
    const std::string pattern = translated.isEmpty() ? std::string(entry.source) : translated.toStdString();
    return QString::fromStdString(Spell(pattern, text));
}

QString Tr(Msg message, const QStringList& arguments) {
    std::vector<std::string> values;
    for (const QString& argument : arguments) values.push_back(argument.toStdString());
    return Tr(Text(message, values));
}
