/*
 * Drives the biography list box of a real release form with simulated mouse, key and menu events,
 * and compares what the user sees with what the settings file holds. Each test writes the settings
 * file first and then starts the form, which reads it into the shared list_. Results are read back
 * from the box's model, the clipboard, the recorded prompts, list_ and the bytes of the file.
 * Menus and dialogs block the test while they are open, so whatever acts inside them is set up
 * before the click that opens them.
 */
#include "ui/BiographyPanel.h"

#include "FormTestSupport.h"
#include "settings/BiographyList.h"
#include "ui/AddBiographyDlg.h"
#include "ui/ReleaseFormDlg.h"

#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <string>
#include <vector>

namespace {

const std::string kNotFound = "The File Sleevescribe.ini not found!";

// Reads through the model, so the result is the order the box shows, which can differ from the
// order of the lines in the file.
QStringList Items(const QAbstractItemView& list)
{
    QStringList items;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        items << list.model()->index(row, 0).data().toString();
    }
    return items;
}

// The expected names are UTF-8 literals, while the settings bytes in the tests are Windows-1251;
// comparing QStrings keeps the two encodings apart.
QStringList Names(std::initializer_list<const char*> utf8)
{
    QStringList names;
    for (const char* name : utf8) {
        names << QString::fromUtf8(name);
    }
    return names;
}

} // namespace

// QTest runs init() before and cleanup() after each test, and once for every row of a _data()
// table, so no test sees another's form, file or prompts. The helpers are not slots, which keeps
// QTest from running them as tests.
class BiographyPanelTest : public QObject
{
    Q_OBJECT

private:
    void WriteSettings(const std::string& bytes) const
    {
        // Binary mode keeps each \r\n as written, so that ReadSettings() can be compared byte for
        // byte; trunc replaces the whole file, also when a test rewrites it while the form is
        // running.
        std::ofstream file(folder_->Path(QStringLiteral("Sleevescribe.ini")),
                           std::ios::binary | std::ios::trunc);
        file << bytes;
    }

    // Starts the form on the settings file as it is at that moment.
    void StartForm()
    {
        // The form works on the fixture's own list_ and prompts_, which is how the tests can look
        // at both afterwards. Anything the form should find at its start must be in the file
        // before this call.
        form_ = std::make_unique<CReleaseFormDlg>(list_, prompts_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    QAbstractItemView& ListBox() const
    {
        // Fetches the box as its base class by control id, so the tests depend only on what any
        // item view offers. form_ must exist, so StartForm() comes first.
        return form_->controls().Get<QAbstractItemView>(
            static_cast<int>(ControlId::BiographyListBox));
    }

    // An index is good only until the model changes; ask for the row again after an add, edit or
    // delete.
    QModelIndex Row(int row) const { return ListBox().model()->index(row, 0); }

    // Clicks "Add" and runs `whileOpen` in the dialog's modal loop; false when no dialog opened.
    bool ClickAdd(const std::function<void(CAddBiographyDlg&)>& whileOpen)
    {
        bool opened = false;
        // Declared after `opened`, so it is destroyed first and its lambda can't run on a variable
        // that is gone.
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CAddBiographyDlg*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (opened) {
                whileOpen(*dialog);
                // Ends the dialog's modal loop; without it the mouse click below would not return.
                dialog->reject();
            }
        });
        // Must start before the click: the click returns only once the dialog has closed, and the
        // timeout is delivered by the dialog's own event loop.
        timer.start(0);
        QTest::mouseClick(&form_->controls().Get<QPushButton>(BiographyPanel::kAddButton),
                          Qt::LeftButton);
        return opened;
    }

    // A double-click as a hand makes it: the first click selects, the second reports.
    void DoubleClick(const QPoint& at) const
    {
        QTest::mouseClick(ListBox().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(ListBox().viewport(), Qt::LeftButton, {}, at);
        // The copy runs once the double-click has been handled.
        QCoreApplication::processEvents();
    }

    QPoint RowCenter(int row) const { return ListBox().visualRect(Row(row)).center(); }
    // Meant for short lists only: the point is 5 pixels above the bottom edge, which is below the
    // last name only while the names don't fill the box.
    QPoint BelowTheNames() const { return {5, ListBox().viewport()->height() - 5}; }

    // Right-clicks the list box at `at` and chooses `entry` from its menu; the menu's entries.
    QStringList ChooseFromMenu(const QPoint& at, const QString& entry)
    {
        // Has to exist before the menu event is sent, because the menu is open and answered within
        // that call.
        PopupMenuChooser chooser(entry);
        QTest::mouseClick(ListBox().viewport(), Qt::RightButton, {}, at);
        // The click from QTest delivers mouse events only, so the request for the menu is sent by
        // hand after it, as the window system would do.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at,
                                    ListBox().viewport()->mapToGlobal(at));
        QApplication::sendEvent(ListBox().viewport(), &menuEvent);
        return chooser.entries;
    }

    // Runs `whileOpen` in the modal loop of the next reference dialog, once there is one.
    static void InNextDialog(QTimer& timer, const std::function<void(CAddBiographyDlg&)>& whileOpen)
    {
        // `whileOpen` is copied, since this function returns before the timer first fires and the
        // caller's lambda may be a temporary. The timer is held by reference, so the caller must
        // keep it alive until the dialog has closed.
        QObject::connect(&timer, &QTimer::timeout, [&timer, whileOpen] {
            auto* dialog = qobject_cast<CAddBiographyDlg*>(QApplication::activeModalWidget());
            // No modal dialog yet, for example while the menu is still open: the timer repeats, so
            // the next timeout looks again.
            if (dialog == nullptr) {
                return;
            }
            // Stopped first, so that events handled inside `whileOpen` can't start it a second
            // time on the same dialog.
            timer.stop();
            whileOpen(*dialog);
            // A save may already have closed the dialog; rejecting is only for one still open,
            // which would otherwise block the test.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        timer.start(0);
    }

    std::string ReadSettings() const
    {
        // A missing file reads as empty here, so a test that cares about the difference has to ask
        // whether the file exists.
        return ReadFileBytes(folder_->Path(QStringLiteral("Sleevescribe.ini"))).value_or("");
    }

    QString Selected() const
    {
        // Looks at the selection and not at the current row, as the two can differ; with nothing
        // selected the result is an empty string.
        const QModelIndexList selected = ListBox().selectionModel()->selectedIndexes();
        return selected.isEmpty() ? QString() : selected.first().data().toString();
    }

    std::unique_ptr<WorkingFolder> folder_;
    RecordingPrompts prompts_;
    CBiographyList list_;
    std::unique_ptr<CReleaseFormDlg> form_;

private Q_SLOTS:
    // The list sorts in the user's language, and a Russian user's puts Cyrillic first; the order
    // below is English, set before the list's first comparison.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        folder_ = std::make_unique<WorkingFolder>();
        // Drops recorded messages and questions as well as answers left unused by the test before.
        prompts_ = RecordingPrompts();
        list_ = CBiographyList();
    }

    void cleanup()
    {
        // The form goes before the folder that holds its settings file.
        form_.reset();
        folder_.reset();
    }

    void listsTheDisplayNamesAlphabeticallyWithoutRegardToCase()
    {
        // The order in the file is deliberately not the expected one. An underscore in a key is
        // shown as a space, and the last two keys are the Windows-1251 bytes for Я and а. "ann"
        // comes before "Ann" in the file but after it in the box, so names equal but for case
        // don't simply keep file order.
        WriteSettings("[Personnel]\r\nZoe=UZ\r\nann=Ua\r\nMark=UM\r\nbob=Ub\r\nAnn=UA\r\n"
                      "Ann_Smith=U1\r\n\xDF=U9\r\n\xE0=U8\r\n");
        StartForm();
        // Я and а: Cyrillic after Latin, in its own alphabetical order.
        QCOMPARE(Items(ListBox()),
                 Names({"Ann", "ann", "Ann Smith", "bob", "Mark", "Zoe", "а", "Я"}));
        QVERIFY(prompts_.messages.empty());
    }

    void doubleClickPutsTheNameAndOneSpaceOnTheClipboard()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\nAnn_Smith=U1\r\n");
        StartForm();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // Row 0 is Ann Smith, although its line is the second in the file.
        const QRect annSmith = ListBox().visualRect(Row(0));
        QCOMPARE(Row(0).data().toString(), QStringLiteral("Ann Smith"));

        DoubleClick(annSmith.center());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ann Smith "));
        QCOMPARE(ListBox().selectionModel()->selectedIndexes(), QModelIndexList{Row(0)});
        QCOMPARE(QApplication::focusWidget(), &ListBox());

        // A second copy replaces the first: appending would give "Ann Smith Ann Smith ".
        DoubleClick(annSmith.center());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ann Smith "));
        QVERIFY(prompts_.messages.empty());
    }

    void doubleClickWithNothingSelectedShowsItsMessage()
    {
        WriteSettings("[Personnel]\r\n");
        StartForm();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // The section has no names, so any point in the box is empty space. Comparing the whole
        // message list also shows that loading an empty section reported nothing.
        DoubleClick(QPoint(5, 5));
        QCOMPARE(prompts_.messages, std::vector<std::string>{"No choice in Bio-list!"});
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void aClickBelowTheNamesKeepsTheSelectionAndADoubleClickThereCopiesIt()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\n");
        StartForm();
        QTest::mouseClick(ListBox().viewport(), Qt::LeftButton, {}, RowCenter(0));
        QTest::mouseClick(ListBox().viewport(), Qt::LeftButton, {}, BelowTheNames());
        QCOMPARE(Selected(), QStringLiteral("Zoe"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // Sent without the DoubleClick() helper, as the plain click below the names was already
        // made above. The copy is queued, hence processEvents() before the clipboard is read.
        QTest::mouseDClick(ListBox().viewport(), Qt::LeftButton, {}, BelowTheNames());
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Zoe "));
        QCOMPARE(Selected(), QStringLiteral("Zoe"));
        QVERIFY(prompts_.messages.empty());
    }

    void eachNamesToolTipIsItsUrl()
    {
        WriteSettings("[Personnel]\r\nZoe=http://z/\r\nAnn_Smith=http://a/?q=1\r\n");
        StartForm();
        // The file lists Zoe first but the box shows Ann Smith first, so a tip looked up by the
        // line's place in the file would give the wrong address.
        for (const int row : {0, 1}) {
            const QPoint at = RowCenter(row);
            // Sending the help event directly avoids waiting for the mouse to rest on the row.
            QHelpEvent help(QEvent::ToolTip, at, ListBox().viewport()->mapToGlobal(at));
            QApplication::sendEvent(ListBox().viewport(), &help);
            QCOMPARE(QToolTip::text(),
                     row == 0 ? QStringLiteral("http://a/?q=1") : QStringLiteral("http://z/"));
        }
    }

    void theMenuOffersTheFourCommands()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\n");
        StartForm();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        const QStringList entries = ChooseFromMenu(RowCenter(0), QStringLiteral("&Copy Name"));
        // Five entries for four commands: the one before Add has no text.
        QCOMPARE(entries,
                 (QStringList{QStringLiteral("&Copy Name"), QStringLiteral("&Edit Reference..."),
                              QStringLiteral("&Delete Reference"), QString(),
                              QStringLiteral("&Add...")}));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Zoe "));
        // With nothing selected only Add is there to choose.
        ListBox().clearSelection();
        ChooseFromMenu(BelowTheNames(), QStringLiteral("&Copy Name"));
        QVERIFY(!form_->biographyPanel().copyAction().isEnabled());
        QVERIFY(!form_->biographyPanel().editAction().isEnabled());
        QVERIFY(form_->biographyPanel().addAction().isEnabled());
    }

    void deleteAsksNamingTheArtistAndRemovesItsLine()
    {
        // The file is cut around Zoe's line, so the expected result is simply head + tail. This
        // also proves that the other sections, the comment line and the neighbouring names stay
        // untouched to the byte.
        const std::string head = "[XXBB]\r\nTitleBeg=[b]\r\n[Personnel]\r\nAnn_Smith=U1\r\n";
        const std::string tail = "Mark=UM\r\n; end\r\n[UCOZ]\r\nK=v\r\n";
        WriteSettings(head + "Zoe=UZ\r\n" + tail);
        StartForm();
        // Sorted, the rows are Ann Smith 0, Mark 1 and Zoe 2, so row 2 is the last one.
        QTest::mouseClick(ListBox().viewport(), Qt::LeftButton, {}, RowCenter(2));
        QCOMPARE(Selected(), QStringLiteral("Zoe"));

        QTest::keyClick(&ListBox(), Qt::Key_Delete); // answered No
        QCOMPARE(prompts_.questions,
                 std::vector<QString>{QStringLiteral("Delete the reference of Artist Zoe?")});
        QCOMPARE(ReadSettings(), head + "Zoe=UZ\r\n" + tail);

        // With no answers queued the question above was answered No; this one supplies a Yes for
        // the next question.
        prompts_.answers = {true};
        ChooseFromMenu(RowCenter(2), QStringLiteral("&Delete Reference"));
        QCOMPARE(prompts_.questions.size(), std::size_t{2});
        QCOMPARE(ReadSettings(), head + tail);
        QCOMPARE(Items(ListBox()), Names({"Ann Smith", "Mark"}));
        QCOMPARE(list_.count(), std::size_t{2});
        // The deleted row 2 was the last, so the selection moves to the new last row, 1.
        QCOMPARE(Selected(), QStringLiteral("Mark"));
        QVERIFY(prompts_.messages.empty());
    }

    void editFromTheMenuRenamesInPlaceAndSelectsTheNewName()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\nAnn_Smith=U1\r\nMark=UM\r\n");
        StartForm();
        QTimer timer;
        // Armed before the menu opens, because both the menu and the dialog run inside the
        // ChooseFromMenu() call below.
        InNextDialog(timer, [](CAddBiographyDlg& dialog) {
            auto& name =
                dialog.controls().Get<QLineEdit>(static_cast<int>(ReferenceFocus::NameEdit));
            auto& url = dialog.controls().Get<QLineEdit>(static_cast<int>(ReferenceFocus::UrlEdit));
            QCOMPARE(name.text(), QStringLiteral("Zoe"));
            QCOMPARE(url.text(), QStringLiteral("UZ"));
            name.setText(QStringLiteral("Ann Zoe"));
            url.setText(QStringLiteral("U2"));
            QTest::mouseClick(&dialog.controls().Get<QPushButton>(CAddBiographyDlg::kSaveButton),
                              Qt::LeftButton);
        });
        ChooseFromMenu(RowCenter(2), QStringLiteral("&Edit Reference..."));
        // The renamed reference keeps its place as the first line of the file, and so is still
        // list_[0], while the box sorts it to row 1, between Ann Smith and Mark.
        QCOMPARE(ReadSettings(), "[Personnel]\r\nAnn_Zoe=U2\r\nAnn_Smith=U1\r\nMark=UM\r\n");
        QCOMPARE(Items(ListBox()), Names({"Ann Smith", "Ann Zoe", "Mark"}));
        QCOMPARE(Selected(), QStringLiteral("Ann Zoe"));
        QCOMPARE(list_[0], (BiographyRef{"Ann Zoe", "U2"}));
        QVERIFY(prompts_.messages.empty());
    }

    // Moves from `start` by `key`; `pages` counts pages of one row less than the box shows whole.
    void theKeysMoveAsInAListBox_data()
    {
        // The expected row is base + pages * page, because the page size is known only once the
        // box is on screen. With a page of 11 rows, Page Down from 0 expects 0 + 11 = 11 and Page
        // Up from 39 expects 39 - 11 = 28.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("pages");
        // Rows 0-19 "Ann 00" to "Ann 19", 20 "Mark", 21-39 "Zoe 00" to "Zoe 18".
        QTest::newRow("Home from the middle") << 25 << int(Qt::Key_Home) << 0 << 0;
        QTest::newRow("End from the top") << 0 << int(Qt::Key_End) << 39 << 0;
        QTest::newRow("Down") << 5 << int(Qt::Key_Down) << 6 << 0;
        QTest::newRow("Up") << 5 << int(Qt::Key_Up) << 4 << 0;
        QTest::newRow("Up on the first stays") << 0 << int(Qt::Key_Up) << 0 << 0;
        QTest::newRow("Right stays") << 5 << int(Qt::Key_Right) << 5 << 0;
        QTest::newRow("Page Down") << 0 << int(Qt::Key_PageDown) << 0 << 1;
        // One page from row 38 would pass the end, so the last row is given outright with no
        // pages.
        QTest::newRow("Page Down near the end goes to the last")
            << 38 << int(Qt::Key_PageDown) << 39 << 0;
        QTest::newRow("Page Up") << 39 << int(Qt::Key_PageUp) << 39 << -1;
        QTest::newRow("Page Up near the top goes to the first")
            << 1 << int(Qt::Key_PageUp) << 0 << 0;
        QTest::newRow("a letter goes to the first name it starts")
            << 0 << int(Qt::Key_M) << 20 << 0;
        QTest::newRow("another letter") << 0 << int(Qt::Key_Z) << 21 << 0;
    }

    void theKeysMoveAsInAListBox()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, base);
        QFETCH(int, pages);
        std::string settings = "[Personnel]\r\nMark=UM\r\n";
        for (int i = 0; i < 20; ++i) {
            // Two digits keep text order and number order the same: "Ann 02" sorts before "Ann
            // 10", while "Ann 2" would sort after it.
            const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
            settings += "Ann_" + number + "=UA\r\n";
            if (i < 19) {
                settings += "Zoe_" + number + "=UZ\r\n";
            }
        }
        WriteSettings(settings);
        StartForm();
        QCOMPARE(ListBox().model()->rowCount(), 40);
        // Integer division drops a row that is cut off at the bottom: a viewport of 200 pixels
        // with rows of 16 shows 12 whole rows, so a page is 11.
        const int page = ListBox().viewport()->height() / ListBox().visualRect(Row(0)).height() - 1;
        // The table relies on these bounds: above 1, a page from row 38 or row 1 really overshoots
        // the end; below 20, the 40 names can't all fit and the box has to scroll.
        QVERIFY(page > 1 && page < 20);

        ListBox().setFocus();
        ListBox().setCurrentIndex(Row(start));
        QTest::keyClick(&ListBox(), Qt::Key(key));
        const QModelIndex expected = Row(base + pages * page);
        QCOMPARE(ListBox().currentIndex(), expected);
        QCOMPARE(Selected(), expected.data().toString());
        // The row is in sight, and the top row is whole: on the last page too.
        QVERIFY(ListBox().viewport()->rect().contains(ListBox().visualRect(expected)));
        // A top row cut by the upper edge would have a negative top.
        QCOMPARE(ListBox().visualRect(ListBox().indexAt(QPoint(1, 1))).top(), 0);
    }

    void tabLeavesTheListBox()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\nAnn=UA\r\n");
        StartForm();
        ListBox().setFocus();
        QTest::mouseClick(ListBox().viewport(), Qt::LeftButton, {}, RowCenter(0));
        // Focus moves on but the selection stays, so Ann, row 0 after sorting, is still chosen.
        QTest::keyClick(&ListBox(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != &ListBox());
        QCOMPARE(Selected(), QStringLiteral("Ann"));
    }

    void enterOnASelectedNameDoesNothing()
    {
        const std::string settings = "[Personnel]\r\nZoe=UZ\r\n";
        WriteSettings(settings);
        StartForm();
        QTest::mouseClick(ListBox().viewport(), Qt::LeftButton, {}, RowCenter(0));
        QTest::keyClick(&ListBox(), Qt::Key_Return);
        // Return must not close the form, raise a prompt or change the file.
        QVERIFY(form_->isVisible());
        QVERIFY(prompts_.questions.empty() && prompts_.messages.empty());
        QCOMPARE(ReadSettings(), settings);
    }

    void addReloadsTheListWhateverHappenedInTheDialog()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\n");
        StartForm();
        QVERIFY(ClickAdd([this](CAddBiographyDlg&) {
            // Changed by hand while the dialog is open; the dialog itself adds nothing.
            WriteSettings("[Personnel]\r\nZoe=UZ\r\nMark=UM\r\n");
        }));
        // ClickAdd() rejects the dialog, so Mark can only come from reading the file again after
        // it closed.
        QCOMPARE(Items(ListBox()), Names({"Mark", "Zoe"}));
        QCOMPARE(list_.count(), std::size_t{2});
        QVERIFY(prompts_.messages.empty());
    }

    void referencesAddedInOneVisitAreListedWhenItCloses()
    {
        // There is no [Personnel] section yet; the first save has to work without one.
        WriteSettings("[XXBB]\r\nTitleBeg=[b]\r\n");
        StartForm();
        QVERIFY(ClickAdd([](CAddBiographyDlg& dialog) {
            auto& name =
                dialog.controls().Get<QLineEdit>(static_cast<int>(ReferenceFocus::NameEdit));
            auto& url = dialog.controls().Get<QLineEdit>(static_cast<int>(ReferenceFocus::UrlEdit));
            auto& save = dialog.controls().Get<QPushButton>(CAddBiographyDlg::kSaveButton);
            // The same dialog takes both saves and stays open in between. The spaces around the
            // first name are typed on purpose and must be gone from the stored reference.
            for (const char* artist : {"  Ann Smith  ", "Bob"}) {
                TypeText(name, QLatin1String(artist));
                TypeText(url, QStringLiteral("U"));
                QTest::mouseClick(&save, Qt::LeftButton);
            }
        }));
        QCOMPARE(Items(ListBox()), Names({"Ann Smith", "Bob"}));
        QCOMPARE(list_[0], (BiographyRef{"Ann Smith", "U"}));
        QVERIFY(prompts_.messages.empty());
    }

    void withoutSettingsFileTheMessageShowsTwiceAndTheListEmpties()
    {
        WriteSettings("[Personnel]\r\nZoe=UZ\r\n");
        StartForm();
        // Removed only after the form has loaded Zoe, so that there is an earlier load for list_
        // to keep.
        std::filesystem::remove(folder_->Path(QStringLiteral("Sleevescribe.ini")));

        QVERIFY(!ClickAdd([](CAddBiographyDlg&) {}));
        // Comparing the whole list makes a third message fail as surely as a missing one.
        QCOMPARE(prompts_.messages, (std::vector<std::string>{kNotFound, kNotFound}));
        QCOMPARE(ListBox().model()->rowCount(), 0);
        // The post goes on linking what the last load found.
        QCOMPARE(list_.count(), std::size_t{1});
        // The failed attempt must not leave a new, empty settings file behind.
        QVERIFY(!std::filesystem::exists(folder_->Path(QStringLiteral("Sleevescribe.ini"))));
    }
};

// Creates the QApplication that the widgets need and runs the slots; the moc file is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(BiographyPanelTest)
#include "BiographyPanelTest.moc"
