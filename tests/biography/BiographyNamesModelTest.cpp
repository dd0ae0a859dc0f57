#include "ui/BiographyNamesModel.h"

#include "settings/BiographyList.h"
#include "ui/Windows1251QString.h"

#include <algorithm>
#include <initializer_list>
#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QTest>
#include <random>
#include <string>
#include <vector>

namespace {

QStringList Items(const BiographyNamesModel& model)
{
    QStringList items;
    for (int row = 0; row < model.rowCount(); ++row) {
        items << model.index(row).data().toString();
    }
    return items;
}

QStringList Utf8(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts) {
        list << QString::fromUtf8(text);
    }
    return list;
}

CBiographyList ListOf(const std::vector<std::string>& names)
{
    CBiographyList list;
    for (const std::string& name : names) {
        list.Append(BiographyRef{name, "U"});
    }
    return list;
}

// The listing order as the collator gives it: each name folded to one case, then names equal but
// for case in code-point order.
QStringList CollatedOrder(const std::vector<std::string>& names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Keyed
    {
        QCollatorSortKey key;
        QString text;
    };
    std::vector<Keyed> keyed;
    for (const std::string& name : names) {
        const QString text = Windows1251ToQString(name);
        keyed.push_back({collator.sortKey(text.toCaseFolded()), text});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& left, const Keyed& right) {
        const int order = left.key.compare(right.key);
        return order != 0 ? order < 0 : left.text < right.text;
    });
    QStringList texts;
    for (const Keyed& entry : keyed) {
        texts << entry.text;
    }
    return texts;
}

// Short names over letters of both cases, Cyrillic, digits, marks and the bytes above 0x7F, so
// that many are equal but for case or are the start of another.
std::vector<std::string> RandomNames(std::size_t count, unsigned seed)
{
    std::string alphabet = "aAbBzZ09 _-.'";
    for (int byte = 0x80; byte <= 0xFF; byte += 3) {
        alphabet.push_back(static_cast<char>(byte));
    }
    alphabet += "\xA8\xB8\xC0\xE0\xDF\xFF";
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> length(1, 5);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    std::vector<std::string> names(count);
    for (std::string& name : names) {
        for (std::size_t n = length(random); n > 0; --n) {
            name.push_back(alphabet[letter(random)]);
        }
    }
    return names;
}

// Names that share long starts, longer than the part of a name most comparisons end in, or that
// differ only in the last of it: a few starts in Latin and Cyrillic, in either case, each with a
// short random tail or none, so that many names are equal, equal but for case, or the start of
// another.
std::vector<std::string> NamesWithLongStarts(std::size_t count, unsigned seed)
{
    const std::vector<std::string> starts = {
        "Dmitri Kuznetsova",
        "DMITRI KUZNETSOVA",
        "dmitri kuznetsov",
        "Dmitri Kuznetsova Jr",
        "\xC4\xEC\xE8\xF2\xF0\xE8\xE9 \xCA\xF3\xE7\xED\xE5\xF6\xEE\xE2",
        "\xE4\xEC\xE8\xF2\xF0\xE8\xE9 \xEA\xF3\xE7\xED\xE5\xF6\xEE\xE2",
        "Ann Sm",
        "ann sm",
        "Ann",
        ""};
    const std::string tails = "aAzZ09 _\xC0\xE0\xA8\xB8";
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> start(0, starts.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 3);
    std::uniform_int_distribution<std::size_t> letter(0, tails.size() - 1);
    std::vector<std::string> names(count);
    for (std::string& name : names) {
        name = starts[start(random)];
        for (std::size_t n = length(random); n > 0; --n) {
            name.push_back(tails[letter(random)]);
        }
    }
    return names;
}

} // namespace

// The names in Windows-1251, as the list holds them.
using Names = std::vector<std::string>;
Q_DECLARE_METATYPE(Names)

class BiographyNamesModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void listsNames_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("sorts");
        QTest::addColumn<Names>("names");
        QTest::addColumn<QStringList>("listed");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("caseless, same names in case order")
            << english << true << Names{"bob", "Zoe", "ann", "Ann", "Mark", "Ann Smith"}
            << Utf8({"Ann", "ann", "Ann Smith", "bob", "Mark", "Zoe"});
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
        QLocale::setDefault(locale);
        QFETCH(bool, sorts);
        QFETCH(Names, names);
        QFETCH(QStringList, listed);

        BiographyNamesModel atOnce(sorts);
        const CBiographyList list = ListOf(names);
        atOnce.AddItems(list);
        QCOMPARE(Items(atOnce), listed);

        BiographyNamesModel oneByOne(sorts);
        for (const std::string& name : names) {
            oneByOne.AddItem(name);
        }
        QCOMPARE(Items(oneByOne), listed);
    }

    // The C locale's order is worked out from a table of the bytes; it must be the collator's,
    // also for a list long enough to sort in parts by first letter.
    void listsInTheCollatorsOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<std::size_t>("count");
        QTest::newRow("C") << QLocale::c() << std::size_t{3000};
        QTest::newRow("C, in parts") << QLocale::c() << std::size_t{20000};
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << std::size_t{3000};
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << std::size_t{3000};
    }

    void listsInTheCollatorsOrder()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        QFETCH(std::size_t, count);
        const Names names = RandomNames(count, 19);
        const QStringList collated = CollatedOrder(names);

        BiographyNamesModel atOnce(true);
        const CBiographyList list = ListOf(names);
        atOnce.AddItems(list);
        QCOMPARE(Items(atOnce), collated);

        BiographyNamesModel oneByOne(true);
        for (std::size_t i = 0; i < 300; ++i) {
            oneByOne.AddItem(names[i]);
        }
        QCOMPARE(Items(oneByOne), CollatedOrder(Names(names.begin(), names.begin() + 300)));
    }

    // A short list and one long enough to sort by wider digits, both in every locale.
    void listsNamesSharingLongStartsInTheCollatorsOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<std::size_t>("count");
        for (const QLocale& locale :
             {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
              QLocale(QLocale::Russian, QLocale::Russia)}) {
            for (const std::size_t count : {std::size_t{500}, std::size_t{20000}}) {
                QTest::addRow("%s, %zu", qPrintable(locale.name()), count) << locale << count;
            }
        }
    }

    void listsNamesSharingLongStartsInTheCollatorsOrder()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        QFETCH(std::size_t, count);
        const Names names = NamesWithLongStarts(count, 23);

        BiographyNamesModel model(true);
        const CBiographyList list = ListOf(names);
        model.AddItems(list);
        QCOMPARE(Items(model), CollatedOrder(names));
    }

    // A long list sorts in parts by first letter; names that share their first letters fall in one
    // part and leave bytes every key shares, so that a sort may end its passes in either buffer.
    void listsNamesOfOneStartInTheCollatorsOrder()
    {
        QLocale::setDefault(QLocale::c());
        for (const char* start : {"M", "Mm", "MmM"}) {
            Names names = RandomNames(20000, 29);
            for (std::string& name : names) {
                name.insert(0, start);
            }
            const CBiographyList list = ListOf(names);
            BiographyNamesModel model(true);
            model.AddItems(list);
            QCOMPARE(Items(model), CollatedOrder(names));
        }
    }

    void findsTheRowShowingExactlyAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::newRow("listed") << QStringLiteral("Mark") << 2;
        QTest::newRow("Cyrillic") << QString::fromUtf8("Ёлка") << 3;
        QTest::newRow("other case") << QStringLiteral("mark") << -1;
        QTest::newRow("a name's start") << QStringLiteral("Ma") << -1;
        // Windows-1251 writes it as the listed "Ann ?".
        QTest::newRow("character outside the code page") << QString::fromUtf8("Ann ✓") << -1;
        QTest::newRow("empty") << QString() << -1;
    }

    void findsTheRowShowingExactlyAName()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        BiographyNamesModel model(true);
        const CBiographyList list = ListOf({"Mark", "Ann ?", "\xA8\xEB\xEA\xE0", "Ann"});
        model.AddItems(list);
        QCOMPARE(Items(model), Utf8({"Ann", "Ann ?", "Mark", "Ёлка"}));
        QCOMPARE(model.RowOf(name), row);
    }

    // A list's names shown without a copy, names added one at a time, and a second list's names
    // copied, in one box.
    void listsNamesAddedAloneBesideLists()
    {
        QLocale::setDefault(QLocale::c());
        BiographyNamesModel model(true);
        const CBiographyList first = ListOf({"Zoe", "bob"});
        model.AddItems(first);
        model.AddItem("Mark");
        const CBiographyList second = ListOf({"Cy", "Ann"});
        model.AddItems(second);
        QCOMPARE(Items(model), Utf8({"Ann", "bob", "Cy", "Mark", "Zoe"}));
        QCOMPARE(model.RowOf(QStringLiteral("Mark")), 3);
        QCOMPARE(model.NameAt(0), std::string_view("Ann"));
    }

    void clearEmptiesTheBox()
    {
        BiographyNamesModel model(true);
        model.AddItem("Ann");
        model.Clear();
        QCOMPARE(model.rowCount(), 0);
        const CBiographyList list = ListOf({"Zoe", "Bob"});
        model.AddItems(list);
        QCOMPARE(Items(model), Utf8({"Bob", "Zoe"}));
    }
};

QTEST_MAIN(BiographyNamesModelTest)
#include "BiographyNamesModelTest.moc"
