// The wording of a refused skin: every fault in each language, wholly in
// that language, with the file's own texts shown safely.
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include "SkinTestTools.h"
#include "components/skin/SkinData.h"
#include "components/skin/SkinFaultText.h"
#include "core/skinfile.h"
#include "i18n/Language.h"

class SkinFaultTextTest : public SkinTestFixture {
    Q_OBJECT

private slots:
    void damagedFileSpeaksThePlayersLanguage_data();
    void damagedFileSpeaksThePlayersLanguage();
    void everyFaultIsWordedInEachLanguage_data();
    void everyFaultIsWordedInEachLanguage();
    void fileTextIsShownSafely_data();
    void fileTextIsShownSafely();
};

// The whole refusal of a damaged file is in the player's language: no English
// sentence left in the Chinese one, no Chinese in the English one. What may
// stand in either is the file's name, the format's own names and what the
// file holds, each quoted; and the figures must be there.
void SkinFaultTextTest::damagedFileSpeaksThePlayersLanguage_data() {
    QTest::addColumn<zumeko::i18n::Language>("language");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("figures");  // the format's names, the file's texts, numbers

    const QByteArray good = ShippedBytes("金属时代");
    auto with = [&](const char *from, const char *to) {
        QByteArray bytes = good;
        bytes.replace(from, to);
        return bytes;
    };
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList figures;
    } cases[] = {
        {"unknown key", with("Radius = 2", "Radious = 2"), {"[Button]", "Radious", "30"}},
        {"bad colour",
         with("Outer = #33383d", "Outer = #33383"),
         {"[Frame]", "Outer", "#33383", "#RRGGBB"}},
        {"number out of range",
         with("Radius = 2", "Radius = 99"),
         {"[Button]", "Radius", "99", "0", "8"}},
        {"section twice", good + "[frame]\n", {"[Frame]", "20"}},
        {"control character", with("Radius = 2", "Radius = 2\x1b"), {"0x1B"}},
        {"newer format", with("Format = 2", "Format = 3"), {"3", "2"}},
        {"style sheet", good + "[StyleSheet]\nQLabel { color: ; }\n", {"color", ";"}},
        {"missing key", with("Radius = 2\n", ""), {"[Button]", "Radius"}},
        {"too large", good + QByteArray(70 * 1024, ';'), {"65536"}},
    };
    for (const auto &c : cases) {
        QTest::addRow("%s, Chinese", c.name)
            << zumeko::i18n::Language::Chinese << c.bytes << c.figures;
        QTest::addRow("%s, English", c.name)
            << zumeko::i18n::Language::English << c.bytes << c.figures;
    }
}

void SkinFaultTextTest::damagedFileSpeaksThePlayersLanguage() {
    QFETCH(zumeko::i18n::Language, language);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, figures);
    QTranslator catalogue;
    QVERIFY(zumeko::i18n::LoadCatalogue(catalogue, language));
    const bool english = language == zumeko::i18n::Language::English;
    if (english)
        QCoreApplication::installTranslator(&catalogue);
    TSkinData data;
    Choose(data, WriteSkin("坏.skn", bytes));
    if (english)
        QCoreApplication::removeTranslator(&catalogue);

    QCOMPARE(FMessages.size(), 1);
    QString rest = FMessages[0];
    const auto take = [&](const QString &figure) {
        QVERIFY2(rest.contains(figure), qPrintable(figure + " is not in: " + FMessages[0]));
        rest.replace(figure, QStringLiteral(" "));
    };
    take(QStringLiteral("坏.skn"));
    take(english ? QStringLiteral("is damaged") : QStringLiteral("已损坏"));
    for (const QString &figure : figures)
        take(figure);
    QVERIFY2(!OfTheOtherLanguage(rest, english), qPrintable(FMessages[0]));
}

// Every kind of fault, of the file and of its style sheet, has a sentence of
// its own in each language, wholly in that language.
void SkinFaultTextTest::everyFaultIsWordedInEachLanguage_data() {
    QTest::addColumn<zumeko::i18n::Language>("language");
    QTest::newRow("Chinese") << zumeko::i18n::Language::Chinese;
    QTest::newRow("English") << zumeko::i18n::Language::English;
}

void SkinFaultTextTest::everyFaultIsWordedInEachLanguage() {
    QFETCH(zumeko::i18n::Language, language);
    QTranslator catalogue;
    QVERIFY(zumeko::i18n::LoadCatalogue(catalogue, language));
    const bool english = language == zumeko::i18n::Language::English;
    if (english)
        QCoreApplication::installTranslator(&catalogue);
    std::vector<zumeko::SkinFault> faults;
    zumeko::SkinFault fault;
    fault.section = "Button";
    fault.key = "Radius";
    fault.text = "#1";
    fault.number = 5;
    fault.high = 9;
    for (int k = 0; k <= int(zumeko::SkinProblem::MissingKey); ++k) {
        fault.problem = zumeko::SkinProblem(k);
        if (fault.problem != zumeko::SkinProblem::StyleSheet)  // below, one for each of its own
            faults.push_back(fault);
    }
    fault.problem = zumeko::SkinProblem::StyleSheet;
    fault.sheet.name = "color";
    fault.sheet.found.assign(1, ';');  // not = ";": GCC 12 at -O3 warns about it, wrongly
    for (int k = 0; k <= int(zumeko::StyleSheetFault::ExpectedColour); ++k) {
        fault.sheet.fault = zumeko::StyleSheetFault(k);
        faults.push_back(fault);
    }
    QStringList seen;
    for (const zumeko::SkinFault &f : faults) {
        const QString text = SkinFaultText(f);
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(int(f.problem))));
        QVERIFY2(!seen.contains(text), qPrintable(text + " says two kinds"));
        seen << text;
        QString rest = text;
        for (const char *figure : {"Button", "Radius", "color"})
            rest.replace(QLatin1String(figure), QStringLiteral(" "));
        QVERIFY2(!OfTheOtherLanguage(rest, english), qPrintable(text));
    }
    if (english)
        QCoreApplication::removeTranslator(&catalogue);
}

// The file's own texts (and its name, which may hold any bytes) reach the
// player readable: what is not UTF-8 and control characters show as \xNN.
void SkinFaultTextTest::fileTextIsShownSafely_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("红 #33383") << false << QStringLiteral("红 #33383");
    QTest::newRow("cut short") << QByteArray("abc") << true << QStringLiteral("abc…");
    QTest::newRow("control characters")
        << QByteArray("a\nb\x1b\x7f") << false << QStringLiteral("a\\x0Ab\\x1B\\x7F");
    QTest::newRow("C1 control") << QByteArray("a\xC2\x85") << false
                                << QStringLiteral("a\\xC2\\x85");
    QTest::newRow("not UTF-8") << QByteArray("\xC3\x28\xFF") << false
                               << QStringLiteral("\\xC3(\\xFF");
    QTest::newRow("cut inside a character")
        << QByteArray("ab\xE7\xBA") << false << QStringLiteral("ab\\xE7\\xBA");
}

void SkinFaultTextTest::fileTextIsShownSafely() {
    QFETCH(QByteArray, text);
    QFETCH(bool, cut);
    QFETCH(QString, shown);
    QCOMPARE(ShownFileText(std::string_view(text.constData(), text.size()), cut), shown);
}

QTEST_MAIN(SkinFaultTextTest)
#include "test_skin_fault_text.moc"
