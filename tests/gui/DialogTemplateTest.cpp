/*
 * Checks the path from a JSON dialog template to live widgets: parsing, refusal of malformed text,
 * conversion of dialog units to pixels, font choice and the effect of styles. Most tests load a
 * compiled template by its number, build it into an empty QDialog and look controls up by
 * identifier through the DialogControls that the build returns. One test ties the compiled
 * templates back to their source files, and another checks the writer of the UTF-16 literals.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include "dialogs/DialogTemplate.h"

#include "dialogs/BuiltInTemplates.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/Utf16Literal.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <set>
#include <stdexcept>

class DialogTemplateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void templatesBuildIntoFixedSizeDialogs_data();
    void templatesBuildIntoFixedSizeDialogs();
    void templateFontsResolveToTheirMetricTwins_data();
    void templateFontsResolveToTheirMetricTwins();
    void releaseFormKeepsItsMeasuredLayout();
    void malformedTemplatesAreRefusedWithTheReason_data();
    void malformedTemplatesAreRefusedWithTheReason();
    void dialogUnitsRoundAsTheDialogManagerRounds_data();
    void dialogUnitsRoundAsTheDialogManagerRounds();
    void stylesShapeTheWidgets();
    void builtInTemplatesAreTheTemplateFiles();
    void utf16LiteralsKeepEveryCodeUnit_data();
    void utf16LiteralsKeepEveryCodeUnit();
};

void DialogTemplateTest::templatesBuildIntoFixedSizeDialogs_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("controlCount");
    QTest::addColumn<int>("identifiedCount");
    // The last two numbers are all controls and those with an identifier: of the four here, one
    // can be looked up. Adding a control to a template means changing its row.
    QTest::newRow("about box") << 100 << QStringLiteral("About Sleevescribe") << 4 << 1;
    QTest::newRow("release form") << 102 << QStringLiteral("Создание текста новости") << 51 << 31;
}

void DialogTemplateTest::templatesBuildIntoFixedSizeDialogs()
{
    QFETCH(int, id);
    QFETCH(QString, caption);
    QFETCH(int, controlCount);
    QFETCH(int, identifiedCount);

    const DialogTemplate dialogTemplate = LoadDialogTemplate(id);
    QCOMPARE(dialogTemplate.id, id);
    QCOMPARE(static_cast<int>(dialogTemplate.controls.size()), controlCount);

    QDialog dialog;
    const DialogControls controls = BuildDialog(dialog, dialogTemplate);
    QCOMPARE(dialog.windowTitle(), caption);
    // Direct children are counted because a text edit has child widgets of its own, such as its
    // viewport and scroll bars, which are not template controls.
    QCOMPARE(dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), controlCount);
    int identified = 0;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // Controls without an identifier share kNoId, so they count towards the total but cannot
        // be looked up.
        if (control.id != ControlTemplate::kNoId) {
            QVERIFY(controls.Find(control.id) != nullptr);
            ++identified;
        }
    }
    QCOMPARE(identified, identifiedCount);
    // Find answers an unknown identifier with null, while Get below throws for it.
    QVERIFY(controls.Find(9999) == nullptr);
    // A control asked for as the wrong class is a disagreement between code and template.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, controls.Get<QDialog>(1));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, controls.Get<QWidget>(9999));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void DialogTemplateTest::templateFontsResolveToTheirMetricTwins_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    // Neither "Times New Roman" nor "MS Sans Serif" is installed with the project's packages, so
    // the builder names their twins from fonts-liberation2.
    QTest::newRow("about box") << 100 << QStringLiteral("Liberation Sans") << 8;
    QTest::newRow("release form") << 102 << QStringLiteral("Liberation Serif") << 9;
}

void DialogTemplateTest::templateFontsResolveToTheirMetricTwins()
{
    QFETCH(int, id);
    QFETCH(QString, family);
    QFETCH(int, pointSize);

    QDialog dialog;
    BuildDialog(dialog, LoadDialogTemplate(id));
    // QFontInfo tells which installed font was matched; dialog.font() alone would repeat the
    // family that was asked for.
    QCOMPARE(QFontInfo(dialog.font()).family(), family);
    QCOMPARE(QFontInfo(dialog.font()).pointSize(), pointSize);
    for (const QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QCOMPARE(QFontInfo(child->font()).family(), family);
    }
}

// Where a paragraph breaks in a box depends on the font and the box's width in pixels; this pins
// both for the release form, so a change of font or of unit arithmetic shows here first.
void DialogTemplateTest::releaseFormKeepsItsMeasuredLayout()
{
    QDialog dialog;
    const DialogControls controls = BuildDialog(dialog, LoadDialogTemplate(102));
    // The units are measured from the dialog's own font, so these numbers hold for the font the
    // builder chose. With 7 x 14, both axes come to 1.75 pixels a unit (7/4 and 14/8). The width
    // of 943 is then 539 units, 943.25 rounded, and the height of 658 is 376 units exactly.
    const DialogUnits units(dialog.font());
    QCOMPARE(units.baseWidth(), 7);
    QCOMPARE(units.baseHeight(), 14);
    QCOMPARE(dialog.size(), QSize(943, 658));
    QCOMPARE(controls.Get<QPlainTextEdit>(1000).geometry(), QRect(23, 186, 739, 75));
    QCOMPARE(controls.Get<QLineEdit>(1006).geometry(), QRect(105, 11, 663, 25));
}

void DialogTemplateTest::malformedTemplatesAreRefusedWithTheReason_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");

    // Ends inside the open controls array, so each row adds its controls, if it has some, and
    // closes with "]}". The rows damage one spot of otherwise well-formed text, so the refusal can
    // be put down to that spot.
    const QByteArray head = R"({"id": 7, "caption": "c", "font": {"family": "f", "pointSize": 8},
        "width": 10, "height": 10, "styles": [], "controls": [)";
    const QByteArray edit = R"({"kind": "edit", "id": 1, "name": "n", "text": "", "x": 1, "y": 1,
        "width": 1, "height": 1, "styles": []})";
    QTest::newRow("not JSON") << QByteArray(R"({"id": )") << QStringLiteral("dialog template:");
    QTest::newRow("not an object") << QByteArray("[1]") << QStringLiteral("not an object");
    // QByteArray::replace changes the array in place, so each row edits a temporary copy and
    // leaves the shared text whole for the next.
    QTest::newRow("unknown kind") << head + QByteArray(edit).replace(R"("edit")", R"("slider")") +
                                         "]}"
                                  << QStringLiteral("control 1: unknown name 'slider'");
    QTest::newRow("unknown control style")
        << head + QByteArray(edit).replace("[]", R"(["wantreturn"])") + "]}"
        << QStringLiteral("unknown name 'wantreturn'");
    // The bad style belongs to the window, so the message names the template's identifier, 7, and
    // no control.
    QTest::newRow("unknown window style")
        << QByteArray(head).replace(R"("styles": [])", R"("styles": ["thickframe"])") + "]}"
        << QStringLiteral("dialog template 7: unknown name 'thickframe'");
    // Both controls have identifier 1, which shows that the "control 2" of the message is a
    // position counted from one and not an identifier.
    QTest::newRow("identifier used twice")
        << head + edit + "," + edit + "]}"
        << QStringLiteral("control 2: identifier 1 is used twice");
    // The comma goes with the member; what remains is valid JSON, so the refusal is about the
    // missing height and not about syntax.
    QTest::newRow("member missing") << head + QByteArray(edit).replace(R"("height": 1,)", "") + "]}"
                                    << QStringLiteral("'height' is missing");
    QTest::newRow("fraction for a position")
        << head + QByteArray(edit).replace(R"("x": 1)", R"("x": 1.5)") + "]}"
        << QStringLiteral("'x' is not a whole number");
    QTest::newRow("number for a text")
        << head + QByteArray(edit).replace(R"("text": "")", R"("text": 3)") + "]}"
        << QStringLiteral("'text' is not a text");
}

void DialogTemplateTest::malformedTemplatesAreRefusedWithTheReason()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);

    // QFAIL leaves the function when the parser returns normally. Only std::runtime_error is
    // caught, so an exception of an unrelated type also fails the test.
    try {
        ParseDialogTemplate(json);
        QFAIL("the template was accepted");
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromUtf8(error.what());
        // The reason is looked for anywhere in the message, so a row need not spell out the prefix
        // that says where the error was.
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
}

void DialogTemplateTest::dialogUnitsRoundAsTheDialogManagerRounds_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    // Base units 6 x 13: one horizontal unit is 1.5 pixels, one vertical unit 1.625.
    QTest::newRow("1") << 1 << 2 << 2;
    // Halves go up: 3 units across are 4.5 pixels and become 5, and 539 are 808.5 and become 809.
    // Down, 2 units are 3.25 and become 3, while 4 are 6.5 and become 7.
    QTest::newRow("2") << 2 << 3 << 3;
    QTest::newRow("3") << 3 << 5 << 5;
    QTest::newRow("4") << 4 << 6 << 7;
    QTest::newRow("539") << 539 << 809 << 876;
}

void DialogTemplateTest::dialogUnitsRoundAsTheDialogManagerRounds()
{
    QFETCH(int, units);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);

    // Fixed base units keep fonts out of this test. Position and size are each rounded on their
    // own: for 1 unit the expected width is 2, although the mapped edges at 1 and 2 units, 2 and 3
    // pixels, lie just 1 apart.
    const DialogUnits dialogUnits(6, 13);
    QCOMPARE(dialogUnits.MapRect(units, units, units, units),
             QRect(horizontal, vertical, horizontal, vertical));
}

void DialogTemplateTest::stylesShapeTheWidgets()
{
    QDialog dialog;
    const DialogControls controls = BuildDialog(dialog, LoadDialogTemplate(102));
    // A child of a dialog that is not shown reports itself invisible, so without this the checks
    // for hidden controls below would pass whatever their styles.
    dialog.show();

    const auto& review = controls.Get<QPlainTextEdit>(1000);
    QCOMPARE(review.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(review.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(controls.Get<QPlainTextEdit>(1004).lineWrapMode(), QPlainTextEdit::NoWrap);

    QVERIFY(!controls.Get<QPushButton>(3).isVisible());
    QVERIFY(!controls.Get<QLineEdit>(1029).isVisible());
    QVERIFY(controls.Get<QLineEdit>(1006).isVisible());
    // ClickFocus takes the focus from the mouse but is passed over by Tab; StrongFocus accepts
    // both.
    QCOMPARE(controls.Get<QWidget>(1028).focusPolicy(), Qt::ClickFocus);
    QCOMPARE(controls.Get<QWidget>(1006).focusPolicy(), Qt::StrongFocus);
    QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("albumTitleLineEdit")) != nullptr);
    QVERIFY(dialog.findChild<QPlainTextEdit*>(QStringLiteral("reviewTextEdit")) != nullptr);
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("saveCorvidHallPushButton")) != nullptr);
    // Compares addresses: the first tab stop must be the very widget found under 1006.
    QCOMPARE(controls.firstTabStop, &controls.Get<QWidget>(1006));
}

// The program's templates are compiled from res/dialogs by the build; each must be its file as the
// parser reads it, and there must be one for each file and no other.
void DialogTemplateTest::builtInTemplatesAreTheTemplateFiles()
{
    const QDir folder(QStringLiteral(SLEEVESCRIBE_DIALOG_TEMPLATES));
    std::set<int> fileIds;
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const DialogTemplate parsed = ParseDialogTemplate(file.readAll());
        // Loading by the parsed identifier and comparing whole templates catches a compiled copy
        // that differs from its file.
        QVERIFY2(LoadDialogTemplate(parsed.id) == parsed, qPrintable(name));
        fileIds.insert(parsed.id);
    }
    std::set<int> compiledIds;
    for (const CompiledDialog& compiled : kCompiledDialogs) {
        compiledIds.insert(compiled.id);
    }
    QVERIFY(!fileIds.empty());
    // The loop above starts from the files, so a compiled template that has no file would show up
    // only here.
    QVERIFY(compiledIds == fileIds);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, LoadDialogTemplate(9999));
}

void DialogTemplateTest::utf16LiteralsKeepEveryCodeUnit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("literal");
    QTest::newRow("empty") << QString() << QByteArray(R"(u"")");
    QTest::newRow("plain ASCII") << QStringLiteral("OK &Save") << QByteArray(R"(u"OK &Save")");
    // Both "b" and "c" are hex digits, so each escape before them has to be closed off by ending
    // the literal and starting another. The compiler joins adjacent literals again.
    QTest::newRow("quote and backslash")
        << QStringLiteral("a\"b\\c") << QByteArray(R"(u"a\x0022" u"b\x005C" u"c")");
    // Two escapes in a row need no split, since the backslash of the second ends the first.
    QTest::newRow("controls") << QStringLiteral("a\tb\r\n")
                              << QByteArray(R"(u"a\x0009" u"b\x000D\x000A")");
    QTest::newRow("Cyrillic then a space")
        << QStringLiteral("Да нет") << QByteArray(R"(u"\x0414\x0430 \x043D\x0435\x0442")");
    // Without the split, \x0439 would take the "a" and the "1" into the escape.
    QTest::newRow("hex digits after an escape")
        << QStringLiteral("й1a") << QByteArray(R"(u"\x0439" u"1a")");
    QTest::newRow("a letter that is no hex digit after an escape")
        << QStringLiteral("йg") << QByteArray(R"(u"\x0439g")");
    // U+1F3B5 less 0x10000 is 0xF3B5; its upper ten bits, 0x3C, give D83C and its lower ten,
    // 0x3B5, give DFB5.
    QTest::newRow("beyond the BMP, as its surrogates")
        << QString::fromUcs4(U"\U0001F3B5") << QByteArray(R"(u"\xD83C\xDFB5")");
    // A surrogate without its partner is not valid Unicode text, yet it has to come through as the
    // code unit it is.
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) << QByteArray(R"(u"\xD800")");
    QTest::newRow("delete") << QString(QChar(0x7F)) << QByteArray(R"(u"\x007F")");
}

void DialogTemplateTest::utf16LiteralsKeepEveryCodeUnit()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, literal);
    QCOMPARE(QByteArray::fromStdString(Utf16Literal(text)), literal);
}

QTEST_MAIN(DialogTemplateTest)
#include "DialogTemplateTest.moc"
