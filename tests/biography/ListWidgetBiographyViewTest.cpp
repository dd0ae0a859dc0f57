/*
 * Checks the order in which a list box shows biography names and that the names are decoded from
 * Windows-1251. Each data row gives a locale, a sorting flag, the names and the expected items.
 * The same names are then added in one call and one by one to separate boxes, and both must match.
 * The default locale is global state that the test changes, so it is set again before every run.
 */
#include "ui/ListWidgetBiographyView.h"

#include "settings/BiographyList.h"

#include <initializer_list>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <string>
#include <vector>

namespace {

// Reads the rows from top to bottom, which is the order the user sees, after any sorting by the
// box.
QStringList Items(const QListWidget& box)
{
    QStringList items;
    for (int row = 0; row < box.count(); ++row) {
        items << box.item(row)->text();
    }
    return items;
}

// Decodes the expected texts explicitly, since they are UTF-8 in this source while the names
// passed to the view are Windows-1251.
QStringList Utf8(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts) {
        list << QString::fromUtf8(text);
    }
    return list;
}

} // namespace

// The names in Windows-1251, as the list holds them.
using Names = std::vector<std::string>;
// QtTest keeps column values in a QVariant, which needs this declaration for a custom type. It has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Names)

class ListWidgetBiographyViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each data row, so a locale set by one row or test can't reach the
    // next.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void listsNames_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("sorts");
        QTest::addColumn<Names>("names");
        QTest::addColumn<QStringList>("listed");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // The input has ann before Ann and the result has them reversed, so names equal but for
        // case follow a rule of their own and not the order of adding.
        QTest::newRow("caseless, same names in case order")
            << english << true << Names{"bob", "Zoe", "ann", "Ann", "Mark", "Ann Smith"}
            << Utf8({"Ann", "ann", "Ann Smith", "bob", "Mark", "Zoe"});
        // The bytes DF, E0 and C1 are Я, а and Б in Windows-1251. By code, small а would come
        // last; the expected order ignores case and puts it first.
        QTest::newRow("Cyrillic after Latin, in its own order")
            << english << true << Names{"\xDF", "Zoe", "\xE0", "\xC1"}
            << Utf8({"Zoe", "а", "Б", "Я"});
        // The C locale's sort keys are the code points, capitals first, unless folded.
        QTest::newRow("caseless in the C locale too")
            << QLocale::c() << true << Names{"bob", "Zoe", "ann", "Ann", "Mark", "Ann Smith"}
            << Utf8({"Ann", "ann", "Ann Smith", "bob", "Mark", "Zoe"});
        QTest::newRow("a box that does not sort keeps the list's order")
            << english << false << Names{"bob", "Ann", "ann"} << Utf8({"bob", "Ann", "ann"});
    }

    // Filling the box at once and name by name must list the same order.
    void listsNames()
    {
        QFETCH(QLocale, locale);
        // Set before the boxes and views are created, so that they work under the locale of this
        // row from the start.
        QLocale::setDefault(locale);
        QFETCH(bool, sorts);
        QFETCH(Names, names);
        QFETCH(QStringList, listed);
        CBiographyList list;
        for (const std::string& name : names) {
            list.Append(BiographyRef{name, "U"});
        }

        QListWidget atOnce;
        // Sorting is chosen before the box is filled, so the view meets the box in the state under
        // test.
        atOnce.setSortingEnabled(sorts);
        ListWidgetBiographyView(atOnce).AddItems(list);
        QCOMPARE(Items(atOnce), listed);

        QListWidget oneByOne;
        oneByOne.setSortingEnabled(sorts);
        ListWidgetBiographyView view(oneByOne);
        for (const std::string& name : names) {
            view.AddItem(name);
        }
        QCOMPARE(Items(oneByOne), listed);
    }

    // Adds an item first, since an empty box would pass even if Clear did nothing.
    void clearEmptiesTheBox()
    {
        QListWidget box;
        ListWidgetBiographyView view(box);
        view.AddItem("Ann");
        view.Clear();
        QCOMPARE(box.count(), 0);
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because a
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ListWidgetBiographyViewTest)
#include "ListWidgetBiographyViewTest.moc"
