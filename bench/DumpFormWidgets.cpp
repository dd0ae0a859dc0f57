// Usage: sleevescribe-bench-dump-form > bench/HandWrittenForm.cpp  (in a folder whose
// Sleevescribe.ini holds the references the list shows, on a screen the form fits, such as the
// one bench/run gives: QT_QPA_PLATFORM=offscreen:configfile=build/bench/bench/inputs/screen.json),
// then clang-format the file.
//
// Starts the release form as FormStart does and writes, as a C++ program, the widgets it holds
// once it has been shown: each in stacking order with its class, object name, geometry, font,
// text, list items and the properties the dialog builder sets. The program is the fair baseline
// for the form's start: the same widgets built by hand, without the template engine or the
// settings file.
#include "app/SleevescribeApp.h"
#include "dialogs/DialogListBox.h"
#include "settings/BiographyList.h"
#include "ui/QtFormPrompts.h"
#include "ui/ReleaseFormDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>

namespace {

// Turns text into the source of a QStringLiteral that yields the same text: a"b becomes
// QStringLiteral("a\"b"). Characters outside ASCII are copied as they are, so the generated file
// has to be read as UTF-8.
QString Literal(const QString& text)
{
    QString quoted;
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            quoted += u'\\';
            quoted += c;
        } else if (c == u'\n') {
            // A raw line break inside a quoted literal would not compile, so multi-line text has
            // to stay on one source line.
            quoted += QStringLiteral("\\n");
        } else if (c == u'\r') {
            quoted += QStringLiteral("\\r");
        } else if (c.unicode() < 0x20) {
            quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    return QStringLiteral("QStringLiteral(\"%1\")").arg(quoted);
}

// Gives the source of a QFont constructor call, such as QFont(QStringLiteral("Liberation Serif"),
// 9, 400, false): family, size in points, weight, italic.
QString FontCode(const QFont& font)
{
    return QStringLiteral("QFont(%1, %2, %3, %4)")
        .arg(Literal(font.family()))
        .arg(font.pointSize())
        .arg(font.weight())
        .arg(font.italic() ? QStringLiteral("true") : QStringLiteral("false"));
}

// Flag sets are written as hexadecimal numbers, for which the callers add the cast back to the Qt
// type: 33 gives 0x21, left and top alignment together.
QString Enum(int value)
{
    return QStringLiteral("0x%1").arg(value, 0, 16);
}

// Writes the statements that rebuild a dialog to a stream, one property a line. Two things go to
// main through public members instead, because they belong elsewhere in the generated program: the
// list's names and the focused widget.
class Writer
{
public:
    explicit Writer(QTextStream& out) : out_(out) {}

    // Writes the dialog's own properties before its children, so that in the generated program the
    // children are created under a parent that already has its font.
    void Dialog(const QDialog& dialog)
    {
        Line(QStringLiteral("dialog.setWindowFlags(Qt::WindowFlags(%1));")
                 .arg(Enum(static_cast<int>(dialog.windowFlags()))));
        Line(QStringLiteral("dialog.setWindowTitle(%1);").arg(Literal(dialog.windowTitle())));
        Line(QStringLiteral("dialog.setFont(%1);").arg(FontCode(dialog.font())));
        Line(QStringLiteral("dialog.setFixedSize(%1, %2);")
                 .arg(dialog.width())
                 .arg(dialog.height()));
        // For widgets the order of children() is also the stacking order, lowest first, and
        // creating them in that order gives the same stacking again. Children that are not
        // widgets, and widgets that are windows of their own, are passed over.
        for (QObject* child : dialog.children()) {
            if (auto* widget = qobject_cast<QWidget*>(child);
                widget != nullptr && !widget->isWindow()) {
                Widget(*widget);
            }
        }
    }

private:
    // The indent is that of a statement in the generated main.
    void Line(const QString& text) { out_ << "    " << text << '\n'; }

    // Writes the constructor and the properties peculiar to the widget's class, then those common
    // to the classes handled. The generated variable is named after the object name, so that name
    // must be a valid C++ identifier, unique within the form.
    void Widget(const QWidget& widget)
    {
        const QString name = widget.objectName();
        if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
            // Name and text go into one arg call, which replaces both places in a single pass;
            // with chained calls a text holding %1 could itself be substituted.
            Line(QStringLiteral("auto* %1 = new QLineEdit(%2, &dialog);")
                     .arg(name, Literal(edit->text())));
            Line(QStringLiteral("%1->setFrame(%2);")
                     .arg(name,
                          edit->hasFrame() ? QStringLiteral("true") : QStringLiteral("false")));
            Line(QStringLiteral("%1->setAlignment(Qt::Alignment(%2));")
                     .arg(name, Enum(static_cast<int>(edit->alignment()))));
            // 32767 is QLineEdit's own limit, so the call is written just for fields that set
            // another one, such as 99.
            if (edit->maxLength() != 32767) {
                Line(QStringLiteral("%1->setMaxLength(%2);").arg(name).arg(edit->maxLength()));
            }
        } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) {
            Line(QStringLiteral("auto* %1 = new QPlainTextEdit(%2, &dialog);")
                     .arg(name, Literal(box->toPlainText())));
            Line(QStringLiteral("%1->setLineWrapMode(QPlainTextEdit::LineWrapMode(%2));")
                     .arg(name)
                     .arg(box->lineWrapMode()));
            Line(QStringLiteral("%1->setWordWrapMode(QTextOption::WrapMode(%2));")
                     .arg(name)
                     .arg(box->wordWrapMode()));
            Line(QStringLiteral("%1->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(%2));")
                     .arg(name)
                     .arg(box->verticalScrollBarPolicy()));
            Line(QStringLiteral("%1->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(%2));")
                     .arg(name)
                     .arg(box->horizontalScrollBarPolicy()));
            Line(QStringLiteral("%1->setFrameShape(QFrame::Shape(%2));")
                     .arg(name)
                     .arg(box->frameShape()));
        } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
            Line(QStringLiteral("auto* %1 = new QPushButton(%2, &dialog);")
                     .arg(name, Literal(button->text())));
            Line(QStringLiteral("%1->setAutoDefault(%2);")
                     .arg(name, button->autoDefault() ? QStringLiteral("true")
                                                      : QStringLiteral("false")));
            if (button->isDefault()) {
                Line(QStringLiteral("%1->setDefault(true);").arg(name));
            }
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
            Line(QStringLiteral("auto* %1 = new QRadioButton(%2, &dialog);")
                     .arg(name, Literal(radio->text())));
            // Written as a constant, not read from the button: buttons that share a parent would
            // otherwise uncheck each other while the generated code sets their states.
            Line(QStringLiteral("%1->setAutoExclusive(false);").arg(name));
            Line(QStringLiteral("%1->setChecked(%2);")
                     .arg(name,
                          radio->isChecked() ? QStringLiteral("true") : QStringLiteral("false")));
        } else if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
            Line(QStringLiteral("auto* %1 = new QCheckBox(%2, &dialog);")
                     .arg(name, Literal(check->text())));
            Line(QStringLiteral("%1->setChecked(%2);")
                     .arg(name,
                          check->isChecked() ? QStringLiteral("true") : QStringLiteral("false")));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
            Line(QStringLiteral("auto* %1 = new QGroupBox(%2, &dialog);")
                     .arg(name, Literal(group->title())));
            Line(QStringLiteral("%1->setAttribute(Qt::WA_TransparentForMouseEvents);").arg(name));
        } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            Line(QStringLiteral("auto* %1 = new QLabel(%2, &dialog);")
                     .arg(name, Literal(label->text())));
            // Keeps QLabel from guessing the format, so text that looks like markup is still shown
            // literally.
            Line(QStringLiteral("%1->setTextFormat(Qt::PlainText);").arg(name));
            Line(QStringLiteral("%1->setWordWrap(%2);")
                     .arg(name,
                          label->wordWrap() ? QStringLiteral("true") : QStringLiteral("false")));
            Line(QStringLiteral("%1->setAlignment(Qt::Alignment(%2));")
                     .arg(name, Enum(static_cast<int>(label->alignment()))));
        } else if (const auto* list = qobject_cast<const DialogListBox*>(&widget)) {
            // The baseline holds the names as the items of a list widget, what a form written by
            // hand uses for a list box, given in the form's listing order so that the widget need
            // not sort them, and told that its rows are all one line high as the box's are: the
            // least work a list widget does.
            Line(QStringLiteral("auto* %1 = new QListWidget(&dialog);").arg(name));
            Line(QStringLiteral("%1->setSelectionMode(QAbstractItemView::SingleSelection);")
                     .arg(name));
            Line(QStringLiteral("%1->setUniformItemSizes(true);").arg(name));
            Line(QStringLiteral("%1->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(%2));")
                     .arg(name)
                     .arg(list->verticalScrollBarPolicy()));
            Line(QStringLiteral("%1->setFrameShape(QFrame::Shape(%2));")
                     .arg(name)
                     .arg(list->frameShape()));
            Line(QStringLiteral("%1->addItems(ListedNames());").arg(name));
            Line(QStringLiteral("%1->setSortingEnabled(false);").arg(name));
            const QAbstractItemModel& names = *list->model();
            for (int row = 0; row < names.rowCount(); ++row) {
                // The names are gathered here and printed by main as ListedNames(), the function
                // the line written above calls.
                names_ << names.index(row, 0).data().toString();
            }
        } else {
            // An unknown class makes the generated program fail to compile instead of quietly
            // lacking a widget. The early return skips the common properties, which would use a
            // variable that was not declared.
            Line(QStringLiteral("#error no code for a %1")
                     .arg(QString::fromLatin1(widget.metaObject()->className())));
            return;
        }
        // Both %1 places take the name from the one argument.
        Line(QStringLiteral("%1->setObjectName(QStringLiteral(\"%1\"));").arg(name));
        const QRect g = widget.geometry();
        Line(QStringLiteral("%1->setGeometry(%2, %3, %4, %5);")
                 .arg(name)
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height()));
        Line(QStringLiteral("%1->setFocusPolicy(Qt::FocusPolicy(%2));")
                 .arg(name)
                 .arg(widget.focusPolicy()));
        // The attribute is set when a widget was given a font of its own; the others inherit the
        // dialog's and need no line.
        if (widget.testAttribute(Qt::WA_SetFont)) {
            Line(QStringLiteral("%1->setFont(%2);").arg(name, FontCode(widget.font())));
        }
        // isHidden() tells of the widget's own hidden state, which a shown parent does not change,
        // so it finds the controls that stay out of sight in the open form.
        if (widget.isHidden()) {
            Line(QStringLiteral("%1->hide();").arg(name));
        }
        // At most one widget has the keyboard focus; its name is kept until main writes the end of
        // the program.
        if (widget.hasFocus()) {
            focus_ = name;
        }
    }

public:
    // Items of the list box in the order its model gives them.
    QStringList names_;
    // Stays empty when no widget written had the focus.
    QString focus_;

private:
    // Held by reference, so the stream must outlive the writer.
    QTextStream& out_;
};

} // namespace

// Collects the body first and prints afterwards, since ListedNames() has to stand before the
// generated main while its names are known only after the walk over the widgets.
int main(int argc, char* argv[])
{
    CSleevescribeApp application(argc, argv);
    CBiographyList biographyList;
    QtFormPrompts prompts;
    CReleaseFormDlg form(biographyList, prompts);
    QString body;
    QTextStream bodyStream(&body);
    Writer writer(bodyStream);
    // The zero timer fires once exec() has shown the form and runs its event loop, so the widgets
    // are read in their shown state. The captured locals outlive the call, as exec() returns
    // before main goes on.
    QTimer::singleShot(0, &form, [&] {
        writer.Dialog(form);
        // Ends exec(); without it the tool would wait for someone to close the form.
        form.reject();
    });
    form.exec();
    // The body must be complete before it is copied to the output below.
    bodyStream.flush();

    QTextStream out(stdout);
    out << "// The release form's widgets built by hand: the fair baseline for the form's start. "
           "Made by\n"
           "// sleevescribe-bench-dump-form (bench/DumpFormWidgets.cpp), which starts the form "
           "with\n"
           "// 1,000 references and writes out every widget it holds once shown, then "
           "clang-format.\n"
           "// Everything else is plain Qt: no template engine, no settings file.\n"
           "#include \"QuitWhenIdle.h\"\n\n"
           "#include <QApplication>\n#include <QCheckBox>\n#include <QGroupBox>\n#include <QIcon>\n"
           "#include <QLabel>\n#include <QLineEdit>\n#include <QListWidget>\n#include "
           "<QPlainTextEdit>\n"
           "#include <QPushButton>\n#include <QRadioButton>\n\n"
           "namespace {\n\n"
           "// The biography list as the form shows it.\n"
           "QStringList ListedNames()\n{\n    return {\n";
    for (const QString& name : writer.names_) {
        out << "        " << Literal(name) << ",\n";
    }
    out << "    };\n}\n\n} // namespace\n\n"
           "int main(int argc, char* argv[])\n{\n"
           "    QApplication application(argc, argv);\n"
           "    QIcon icon(QStringLiteral(\":/sleevescribe-16.png\"));\n"
           "    icon.addFile(QStringLiteral(\":/sleevescribe-32.png\"));\n"
           "    application.setWindowIcon(icon);\n"
           "    QDialog dialog;\n"
        << body;
    // Focus is set after the body, when the widget's variable has been declared.
    if (!writer.focus_.isEmpty()) {
        out << "    " << writer.focus_ << "->setFocus(Qt::OtherFocusReason);\n";
    }
    out << "    const QuitWhenIdle quit(dialog);\n    return dialog.exec();\n}\n";
    return 0;
}
