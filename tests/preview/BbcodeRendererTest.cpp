/*
 * Checks the HTML made from a post's BBCode by loading it into a QTextDocument and looking at the
 * result, not at the HTML text itself. Table-driven tests compare the visible lines, the format of
 * a probed character and the items of a list. Further tests pass the offsets of layout line
 * breaks, put quote marks into link addresses and nest quotes very deeply. Because the checks go
 * through Qt's own HTML import, the markup may change freely as long as the document looks the
 * same.
 */
#include "bbcode/BbcodeRenderer.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QtTest>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the reader sees, line by line: the frames' and the paragraphs' lines in document order.
// Empty blocks are the view's own filler around frames; an empty line of the post stays inside
// its paragraph as an empty line.
QStringList ShownLines(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty()) {
            // Qt's HTML import keeps a line break as a line separator inside the block, so one
            // block can hold several lines. Splitting without dropping empty parts keeps the blank
            // ones: a, break, break, b gives "a", "" and "b".
            lines += block.text().split(QChar::LineSeparator);
        }
    }
    return lines;
}

// Loading the HTML also undoes its escaping, so text the user typed comes back exactly as typed.
// Typed markup that was left unescaped would be taken as real markup and be missing from these
// lines.
QStringList ShownLines(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return ShownLines(document);
}

// Names the property that a row of formats() checks. It also fixes what the row's value must hold:
// a bool for the on/off looks and Framed, a string for Link and Font, a QColor for Color, a double
// for Points and an int for FontNumber and Aligned.
enum class Look
{
    Plain,
    Bold,
    Italic,
    Underlined,
    Struck,
    Link,
    Color,
    Font,
    Points,
    FontNumber,
    Aligned,
    Framed
};

// Counts the levels of frames below the given one: 0 when it has no children, 2 for a frame inside
// a frame. Tables count too, since QTextTable is a QTextFrame.
int FrameDepth(const QTextFrame* frame)
{
    int depth = 0;
    for (const QTextFrame* child : frame->childFrames()) {
        depth = std::max(depth, 1 + FrameDepth(child));
    }
    return depth;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its rows. The pairs must therefore keep matching names, and the column names must
// match those in QFETCH.
class BbcodeRendererTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsText_data();
    void showsText();
    void formats_data();
    void formats();
    void listsHoldTheirItems_data();
    void listsHoldTheirItems();
    void layoutLineBreaksAloneBecomeBreaks();
    void templateBreaksShowAsTyped();
    void attributesCannotBeBrokenOutOf();
    void deepNestingIsCappedAndShownAsTyped();
};

// Each row pairs a post with the lines the reader should see. The rule behind many rows is that a
// tag which is unknown, unpaired or has an argument that is not accepted stays visible as typed,
// together with its closing tag.
void BbcodeRendererTest::showsText_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("plain") << u"Just text"_s << QStringList{u"Just text"_s};
    QTest::newRow("spaces kept") << u"Good  review  "_s << QStringList{u"Good  review  "_s};
    // CR LF, a lone LF and a lone CR each count as one line end, so CR LF must not give two
    // breaks. The pair of CR LF after c leaves one empty line.
    QTest::newRow("every line end")
        << u"a\r\nb\nc\r\n\r\nd"_s << QStringList{u"a"_s, u"b"_s, u"c"_s, u""_s, u"d"_s};
    QTest::newRow("html typed by the user")
        << u"<script>alert(1)</script> <b>x</b> &amp; <BR>"_s
        << QStringList{u"<script>alert(1)</script> <b>x</b> &amp; <BR>"_s};
    QTest::newRow("unknown tag") << u"[foo]bar[/foo] [spoil]x[/spoil]"_s
                                 << QStringList{u"[foo]bar[/foo] [spoil]x[/spoil]"_s};
    QTest::newRow("known tags vanish")
        << u"[b]B[/b] [i]I[/i] [u]U[/u] [size=5]S[/size]"_s << QStringList{u"B I U S"_s};
    QTest::newRow("names in any case")
        << u"[B]x[/b] [COLOR=red]y[/Color]"_s << QStringList{u"x y"_s};
    QTest::newRow("opening tag without partner") << u"[b]x"_s << QStringList{u"[b]x"_s};
    QTest::newRow("closing tag without partner") << u"x[/i]"_s << QStringList{u"x[/i]"_s};
    // [/b] closes [b] across the still open [i]. That leaves [i] without a partner, and the later
    // [/i] too, so both are shown as text while the bold pair vanishes.
    QTest::newRow("crossed tags") << u"[b][i]x[/b][/i]"_s << QStringList{u"[i]x[/i]"_s};
    QTest::newRow("same tag nested") << u"[b]a[b]b[/b]c[/b]"_s << QStringList{u"abc"_s};
    QTest::newRow("size out of range") << u"[size=0]a[/size][size=73]b[/size]"_s
                                       << QStringList{u"[size=0]a[/size][size=73]b[/size]"_s};
    QTest::newRow("size not a number")
        << u"[size=+2]a[/size]"_s << QStringList{u"[size=+2]a[/size]"_s};
    // These characters are digits to Unicode but not to a color or size value. A check that
    // accepts every Unicode digit would let them through, so this row and the next one hold it to
    // 0 to 9.
    QTest::newRow("digits of another script in a color")
        << u"[color=#\u0660\u0660ff\u0660\u0660]a[/color]"_s
        << QStringList{u"[color=#\u0660\u0660ff\u0660\u0660]a[/color]"_s};
    QTest::newRow("digits of another script in a size")
        << u"[size=\u0665]a[/size]"_s << QStringList{u"[size=\u0665]a[/size]"_s};
    // The semicolon would start a second style declaration, so the whole color argument is refused
    // instead of being used up to that point.
    QTest::newRow("color with style") << u"[color=red;font-size:99]a[/color]"_s
                                      << QStringList{u"[color=red;font-size:99]a[/color]"_s};
    QTest::newRow("argument where none is taken")
        << u"[b=1]a[/b]"_s << QStringList{u"[b=1]a[/b]"_s};
    QTest::newRow("empty argument") << u"[url=]a[/url]"_s << QStringList{u"[url=]a[/url]"_s};
    QTest::newRow("size needs its argument")
        << u"[size]a[/size]"_s << QStringList{u"[size]a[/size]"_s};
    QTest::newRow("url shows its address")
        << u"[url]http://a.example[/url]"_s << QStringList{u"http://a.example"_s};
    QTest::newRow("url with a label")
        << u"[url=http://a.example]Label[/url]"_s << QStringList{u"Label"_s};
    QTest::newRow("image placeholder with its address")
        << u"[img]http://i.example/c.jpg[/img]"_s
        << QStringList{u"Image: http://i.example/c.jpg"_s};
    // The content of [img] is an address and is not parsed, so the bold tags inside it appear
    // literally.
    QTest::newRow("tags inside an image address are text")
        << u"[img][b]x[/b][/img]"_s << QStringList{u"Image: [b]x[/b]"_s};
    QTest::newRow("quote") << u"a\r\n[quote]q\r\nr[/quote]\r\nb"_s
                           << QStringList{u"a"_s, u"Quote"_s, u"q"_s, u"r"_s, u"b"_s};
    QTest::newRow("quote with a name")
        << u"[quote=Ann]q[/quote]"_s << QStringList{u"Ann wrote:"_s, u"q"_s};
    QTest::newRow("hide") << u"[hide]h[/hide]"_s << QStringList{u"Hidden"_s, u"h"_s};
    QTest::newRow("hide with a level")
        << u"[hide=1]h[/hide]"_s << QStringList{u"Hidden (1)"_s, u"h"_s};
    // The name is shown literally in two respects: its markup is not markup, and its %1 survives.
    // A name inserted before a further QString::arg call would lose that %1.
    QTest::newRow("quote name is text")
        << u"[quote=<i>x</i> %1]q[/quote]"_s << QStringList{u"<i>x</i> %1 wrote:"_s, u"q"_s};
    // There are two line ends at each of the four places: before the quote, after its opening tag,
    // before its closing tag and after the quote. One of each two is absorbed by the frame and the
    // other stays as an empty line, which accounts for the four empty strings.
    QTest::newRow("only one line end beside a block goes")
        << u"a\r\n\r\n[quote]\r\n\r\nq\r\n\r\n[/quote]\r\n\r\nb"_s
        << QStringList{u"a"_s, u""_s, u"Quote"_s, u""_s, u"q"_s, u""_s, u""_s, u"b"_s};
    QTest::newRow("spoiler") << u"a\r\n[spoiler]s\r\nt[/spoiler]\r\nb"_s
                             << QStringList{u"a"_s, u"Spoiler"_s, u"s"_s, u"t"_s, u"b"_s};
    QTest::newRow("spoiler with a title")
        << u"[spoiler=Треклист]s[/spoiler]"_s << QStringList{u"Треклист"_s, u"s"_s};
    QTest::newRow("spoiler title is text")
        << u"[spoiler=<b>%1</b>]s[/spoiler]"_s << QStringList{u"<b>%1</b>"_s, u"s"_s};
    // Inside [code] the tags, the item mark, the entity and the double spaces are all plain text.
    // The line end right after the opening tag and the one right before the closing tag still go.
    QTest::newRow("code shows its text as typed")
        << u"a\r\n[code]\r\n[b]x[/b]  <i>&amp;\r\n  [*]y\n[/code]\r\nb"_s
        << QStringList{u"a"_s, u"Code"_s, u"[b]x[/b]  <i>&amp;"_s, u"  [*]y"_s, u"b"_s};
    QTest::newRow("code keeps inner line ends")
        << u"[code]\r\n\r\nx\r\n\r\n[/code]"_s << QStringList{u"Code"_s, u""_s, u"x"_s, u""_s};
    QTest::newRow("tags around code stay tags")
        << u"[b]a[code]x[/code][/b]"_s << QStringList{u"a"_s, u"Code"_s, u"x"_s};
    // The line ends before an item mark and around the list go, but the space after [*] belongs to
    // the item, hence " two".
    QTest::newRow("list items") << u"[list]\r\n[*]one\r\n[*] two\r\n[/list]\r\nafter"_s
                                << QStringList{u"one"_s, u" two"_s, u"after"_s};
    QTest::newRow("list in a list")
        << u"[list][*]a[list=1][*]b[/list][*]c[/list]"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("item outside a list") << u"a [*]b"_s << QStringList{u"a [*]b"_s};
    // An item mark counts only when the innermost open block is a list. Here that is the quote, so
    // [*] is text although a list is open further out.
    QTest::newRow("item in a frame in a list")
        << u"[list][quote][*]a[/quote][/list]"_s << QStringList{u"Quote"_s, u"[*]a"_s};
    // Without its closing tag [list] is text, and so there is no list for the [*] to belong to.
    QTest::newRow("item of a list left open") << u"[list][*]a"_s << QStringList{u"[list][*]a"_s};
    QTest::newRow("closing item tag") << u"[list][*]a[/*][/list]"_s << QStringList{u"a[/*]"_s};
    QTest::newRow("list style not taken")
        << u"[list=x][*]a[/list]"_s << QStringList{u"[list=x][*]a[/list]"_s};
    QTest::newRow("alignment not taken")
        << u"[align=middle]a[/align] [align]b[/align]"_s
        << QStringList{u"[align=middle]a[/align] [align]b[/align]"_s};
    // A quote mark, a semicolon and a leading space each make the font name unacceptable, so all
    // three tags stay as typed.
    QTest::newRow("font name that could break out")
        << u"[font=Arial\"]a[/font] [font=a;b]b[/font] [font= x]c[/font]"_s
        << QStringList{u"[font=Arial\"]a[/font] [font=a;b]b[/font] [font= x]c[/font]"_s};
    QTest::newRow("unclosed brackets")
        << u"[b [/b] [url=x [/url] ["_s << QStringList{u"[b [/b] [url=x [/url] ["_s};
}

void BbcodeRendererTest::showsText()
{
    QFETCH(QString, post);
    QFETCH(QStringList, lines);
    QCOMPARE(ShownLines(RenderBbcode(post)), lines);
}

// Each row gives a post, a probe text to find in the shown document, the property to check there
// and its expected value. Rows with the value false check that a format ends where its tag does.
void BbcodeRendererTest::formats_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<Look>("look");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bold") << u"a [b]x[/b]"_s << u"x"_s << Look::Bold << QVariant(true);
    QTest::newRow("after bold") << u"[b]a[/b] x"_s << u"x"_s << Look::Bold << QVariant(false);
    QTest::newRow("bold over lines")
        << u"[b]a\r\nx[/b]"_s << u"x"_s << Look::Bold << QVariant(true);
    QTest::newRow("italic") << u"[i]x[/i]"_s << u"x"_s << Look::Italic << QVariant(true);
    QTest::newRow("underlined") << u"[u]x[/u]"_s << u"x"_s << Look::Underlined << QVariant(true);
    QTest::newRow("struck") << u"a [S]x[/s]"_s << u"x"_s << Look::Struck << QVariant(true);
    QTest::newRow("after struck") << u"[s]a[/s] x"_s << u"x"_s << Look::Struck << QVariant(false);
    QTest::newRow("link") << u"[url=http://a.example/p?q=1&r=2]x[/url]"_s << u"x"_s << Look::Link
                          << QVariant(u"http://a.example/p?q=1&r=2"_s);
    // Without a label the content serves as both the shown text and the link target.
    QTest::newRow("bare link") << u"[url]http://a.example[/url]"_s << u"http"_s << Look::Link
                               << QVariant(u"http://a.example"_s);
    QTest::newRow("bold link label")
        << u"[url=http://a.example][b]x[/b][/url]"_s << u"x"_s << Look::Bold << QVariant(true);
    // Named and numeric colors take different paths through the argument check, so each has its
    // row.
    QTest::newRow("color name") << u"[color=red]x[/color]"_s << u"x"_s << Look::Color
                                << QVariant(QColor(Qt::red));
    QTest::newRow("color number") << u"[color=#00ff00]x[/color]"_s << u"x"_s << Look::Color
                                  << QVariant(QColor(0, 255, 0));
    QTest::newRow("font") << u"[font=Courier New]x[/font]"_s << u"x"_s << Look::Font
                          << QVariant(u"Courier New"_s);
    QTest::newRow("code in a fixed font")
        << u"[code]x[/code]"_s << u"x"_s << Look::Font << QVariant(u"monospace"_s);
    // The size argument has two meanings: 20 is taken as a size in points, while 7 in the next row
    // is a step on the HTML font scale. They end up in different properties of the character
    // format, which is why they need separate looks.
    QTest::newRow("size in points")
        << u"[size=20]x[/size]"_s << u"x"_s << Look::Points << QVariant(20.0);
    // Font number 3 is the normal size, so 7 is four steps larger.
    QTest::newRow("size as font number")
        << u"[size=7]x[/size]"_s << u"x"_s << Look::FontNumber << QVariant(4);
    // Alignments are passed as int because formats() compares the masked flags as int. Left is
    // also what Qt reports for a block with no alignment set, so it serves as the expected value
    // after a centered part has ended.
    const QVariant left(int(Qt::AlignLeft));
    const QVariant centered(int(Qt::AlignHCenter));
    QTest::newRow("center") << u"a[center]x[/center]"_s << u"x"_s << Look::Aligned << centered;
    QTest::newRow("c") << u"a[c]x[/c]"_s << u"x"_s << Look::Aligned << centered;
    QTest::newRow("after center") << u"[c]a[/c]x"_s << u"x"_s << Look::Aligned << left;
    QTest::newRow("centered after a frame")
        << u"[c][img]http://i.example[/img]\r\n[quote]q[/quote]x[/c]"_s << u"x"_s << Look::Aligned
        << centered;
    // Both the tag name and the alignment word are accepted in any case.
    QTest::newRow("align center") << u"a[ALIGN=Center]x[/align]"_s << u"x"_s << Look::Aligned
                                  << centered;
    QTest::newRow("align right") << u"[align=right]x[/align]"_s << u"x"_s << Look::Aligned
                                 << QVariant(int(Qt::AlignRight));
    QTest::newRow("align justify") << u"[align=justify]x[/align]"_s << u"x"_s << Look::Aligned
                                   << QVariant(int(Qt::AlignJustify));
    // The inner alignment wins while it is open, and the next row checks that the outer one comes
    // back after it closes.
    QTest::newRow("left inside center")
        << u"[c]a[align=left]x[/align][/c]"_s << u"x"_s << Look::Aligned << left;
    QTest::newRow("center again after left")
        << u"[c][align=left]a[/align]x[/c]"_s << u"x"_s << Look::Aligned << centered;
    // The bold pair spans two items, so the format has to be carried over the item mark. In the
    // HTML, where elements must nest, this takes closing it in the first item and opening it again
    // in the second.
    QTest::newRow("bold across items")
        << u"[list][*][b]a[*]x[/b][/list]"_s << u"x"_s << Look::Bold << QVariant(true);
    // The same carrying over applies to frames: bold opened outside holds inside the quote, and in
    // the next row also in the text after it.
    QTest::newRow("bold into a frame")
        << u"[b]a[quote]x[/quote][/b]"_s << u"x"_s << Look::Bold << QVariant(true);
    QTest::newRow("bold after a frame")
        << u"[b]a[quote]q[/quote]x[/b]"_s << u"x"_s << Look::Bold << QVariant(true);
    QTest::newRow("quote framed") << u"a[quote]x[/quote]"_s << u"x"_s << Look::Framed
                                  << QVariant(true);
    QTest::newRow("hide framed") << u"a[hide=1]x[/hide]"_s << u"x"_s << Look::Framed
                                 << QVariant(true);
    QTest::newRow("spoiler framed")
        << u"a[spoiler=T]x[/spoiler]"_s << u"x"_s << Look::Framed << QVariant(true);
    QTest::newRow("code framed") << u"a[code]x[/code]"_s << u"x"_s << Look::Framed
                                 << QVariant(true);
    QTest::newRow("image framed") << u"a[img]x[/img]"_s << u"x"_s << Look::Framed << QVariant(true);
    QTest::newRow("after a frame")
        << u"[hide]h[/hide]x"_s << u"x"_s << Look::Framed << QVariant(false);
    QTest::newRow("unknown tag is plain")
        << u"[foo]x[/foo]"_s << u"x"_s << Look::Bold << QVariant(false);
}

void BbcodeRendererTest::formats()
{
    QFETCH(QString, post);
    QFETCH(QString, probe);
    QFETCH(Look, look);
    QFETCH(QVariant, value);

    QTextDocument document;
    document.setHtml(RenderBbcode(post));
    // This finds the first match in the shown text, including captions such as "Code". A probe
    // must not occur earlier than the spot it is meant for. Tags and link targets do not count,
    // since they are not shown.
    QTextCursor found = document.find(probe, 0, QTextDocument::FindCaseSensitively);
    // A missing probe ends the test here. Otherwise the checks below would read the format at an
    // unrelated position.
    QVERIFY2(!found.isNull(), qPrintable(probe));
    // The format of a cursor is that of the character before it: the probe's first character.
    QTextCursor at(&document);
    at.setPosition(found.selectionStart() + 1);
    const QTextCharFormat format = at.charFormat();
    switch (look) {
    case Look::Plain:
        break;
    case Look::Bold:
        // The comparison works both ways: a row expecting false fails if the text is bold.
        QCOMPARE(format.fontWeight() >= QFont::Bold, value.toBool());
        break;
    case Look::Italic:
        QCOMPARE(format.fontItalic(), value.toBool());
        break;
    case Look::Underlined:
        QCOMPARE(format.fontUnderline(), value.toBool());
        break;
    case Look::Struck:
        QCOMPARE(format.fontStrikeOut(), value.toBool());
        break;
    case Look::Link:
        // The anchor flag is checked first, so that text which is no link fails with a clear
        // message and not with an empty address.
        QVERIFY(format.isAnchor());
        QCOMPARE(format.anchorHref(), value.toString());
        break;
    case Look::Color:
        QCOMPARE(format.foreground().color(), value.value<QColor>());
        break;
    case Look::Font:
        QCOMPARE(format.fontFamilies().toStringList(), QStringList{value.toString()});
        break;
    case Look::Points:
        QCOMPARE(format.fontPointSize(), value.toDouble());
        break;
    case Look::FontNumber:
        // Qt keeps an HTML font number as a step relative to the normal size instead of a point
        // size, so 7 gives 7 - 3 = 4.
        QCOMPARE(format.property(QTextFormat::FontSizeAdjustment).toInt(), value.toInt());
        break;
    case Look::Aligned:
        // Without the flag that says whether "right" follows the writing direction.
        QCOMPARE(int(at.blockFormat().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute),
                 value.toInt());
        break;
    case Look::Framed:
        // Frames are rendered as tables, so being framed means that the cursor stands in a table.
        // A change to another kind of element would need another check here.
        QCOMPARE(at.currentTable() != nullptr, value.toBool());
        break;
    }
}

// The rows differ mainly in the argument of [list], whose case matters: a and A, like i and I,
// select different numbering styles.
void BbcodeRendererTest::listsHoldTheirItems_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QTextListFormat::Style>("style");

    QTest::newRow("bullets") << u"[list]\r\n[*]one\r\n[*]two\r\n[/list]"_s
                             << QStringList{u"one"_s, u"two"_s} << QTextListFormat::ListDisc;
    QTest::newRow("numbers") << u"[list=1][*]one[*]two[/list]"_s << QStringList{u"one"_s, u"two"_s}
                             << QTextListFormat::ListDecimal;
    QTest::newRow("letters") << u"[list=a][*]one[/list]"_s << QStringList{u"one"_s}
                             << QTextListFormat::ListLowerAlpha;
    QTest::newRow("capital letters")
        << u"[list=A][*]one[/list]"_s << QStringList{u"one"_s} << QTextListFormat::ListUpperAlpha;
    QTest::newRow("roman numbers")
        << u"[list=i][*]one[/list]"_s << QStringList{u"one"_s} << QTextListFormat::ListLowerRoman;
    QTest::newRow("capital roman numbers")
        << u"[list=I][*]one[/list]"_s << QStringList{u"one"_s} << QTextListFormat::ListUpperRoman;
    // A line end within an item becomes a line separator inside the same block, so the item still
    // counts as one.
    QTest::newRow("item over two lines")
        << u"[list][*]a\r\nb[*]c[/list]"_s
        << QStringList{u"a"_s + QChar::LineSeparator + u"b"_s, u"c"_s} << QTextListFormat::ListDisc;
}

void BbcodeRendererTest::listsHoldTheirItems()
{
    QFETCH(QString, post);
    QFETCH(QStringList, items);
    QFETCH(QTextListFormat::Style, style);

    QTextDocument document;
    document.setHtml(RenderBbcode(post));
    QStringList shown;
    // Ends up as the list of the last item found. If the items were spread over several lists, the
    // texts would still match, but the count of this one would fall short.
    const QTextList* list = nullptr;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.textList() != nullptr) {
            shown << block.text();
            list = block.textList();
        }
    }
    QCOMPARE(shown, items);
    // Must come before the uses of the pointer below, which stays null if no block belongs to a
    // list.
    QVERIFY(list != nullptr);
    QCOMPARE(list->format().style(), style);
    QCOMPARE(list->count(), items.size());
}

void BbcodeRendererTest::layoutLineBreaksAloneBecomeBreaks()
{
    // The two breaks start at offsets 1 and 6: a is at 0, the first BR tag takes 1 to 4 and b is
    // at 5. Only the ones whose offsets are passed become line breaks; a BR tag that is not listed
    // counts as typed text.
    const QString post = u"a<BR>b<BR>c"_s;
    const std::vector<qsizetype> first = {1};
    // The parentheses around the list keep the macro from splitting it at its commas.
    QCOMPARE(ShownLines(RenderBbcode(post, first)), (QStringList{u"a"_s, u"b<BR>c"_s}));
    // The offsets are given in descending order on purpose: they need not be sorted.
    const std::vector<qsizetype> both = {6, 1};
    QCOMPARE(ShownLines(RenderBbcode(post, both)), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    // Offset 0 points at a, which is no break. It is ignored and must not keep the later, valid
    // offset 6 from being used.
    const std::vector<qsizetype> wrongOffsetFirst = {0, 6};
    QCOMPARE(ShownLines(RenderBbcode(post, wrongOffsetFirst)), (QStringList{u"a<BR>b"_s, u"c"_s}));
    // None of these starts a break: 0 is a letter, 2 lies inside the first tag and 99 is past the
    // end of the 11 characters. The post is shown unchanged.
    const std::vector<qsizetype> notABreak = {0, 2, 99};
    QCOMPARE(ShownLines(RenderBbcode(post, notABreak)), QStringList{post});
}

void BbcodeRendererTest::templateBreaksShowAsTyped()
{
    const QString post = u"[c]Typed <BR>\r\n[hide][url=U]L[/url]\r\n[/hide]<BR><BR>\r\n[/c]\r\n"_s;
    // [/hide] is 7 characters long, so this is the offset of the first of the two BR tags after
    // it. That one becomes a break and gives the empty line after the frame, while its twin and
    // the one after "Typed" stay visible.
    const std::vector<qsizetype> layoutBreak = {post.indexOf(u"[/hide]") + 7};
    QCOMPARE(ShownLines(RenderBbcode(post, layoutBreak)),
             (QStringList{u"Typed <BR>"_s, u"Hidden"_s, u"L"_s, u""_s, u"<BR>"_s}));
}

void BbcodeRendererTest::attributesCannotBeBrokenOutOf()
{
    QTextDocument document;
    // The first link tries to end its address with a quote mark and add a style, the second to
    // close the element and add bold text. Both addresses must arrive whole in the href.
    document.setHtml(RenderBbcode(u"[url=x\" style=\"color:red]A[/url] [url]\"><b>B</b>[/url]"_s));
    QCOMPARE(ShownLines(document), QStringList{u"A \"><b>B</b>"_s});
    QTextCursor at(&document);
    at.setPosition(1);
    QCOMPARE(at.charFormat().anchorHref(), u"x\" style=\"color:red"_s);
    // Position 4 reads the character before it, the > at index 3. The shown text starts with A, a
    // space, a quote mark and >, so this lies in the second link.
    at.setPosition(4);
    QCOMPARE(at.charFormat().anchorHref(), u"\"><b>B</b>"_s);
    QVERIFY(at.charFormat().fontWeight() < QFont::Bold);
}

void BbcodeRendererTest::deepNestingIsCappedAndShownAsTyped()
{
    // Far more levels than the cap, so the test reaches it whatever its exact value below 100 is.
    const int levels = 2000;
    const QString post = u"[quote]"_s.repeated(levels) + u"x"_s + u"[/quote]"_s.repeated(levels);
    QTextDocument document;
    document.setHtml(RenderBbcode(post));
    const int depth = FrameDepth(document.rootFrame());
    // Some quotes must still become frames; treating the whole post as text would otherwise
    // satisfy the two checks below.
    QVERIFY(depth > 0);
    QVERIFY(depth < 100);
    // The quotes beyond the cap are the innermost ones, so their tags appear as text directly
    // around the x.
    QVERIFY(document.toPlainText().contains(u"[quote][quote]x[/quote][/quote]"_s));
}

// Creates the application object before the tests run, which QTextDocument needs for its fonts.
// The .moc file is included after it because the class with Q_OBJECT is declared in a source file,
// not in a header; without it the meta-object code would be missing at link time.
QTEST_MAIN(BbcodeRendererTest)
#include "BbcodeRendererTest.moc"
