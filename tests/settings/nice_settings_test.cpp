// The settings component on a small test form and on the calculator window.

#include <atomic_file.h>
#include <calculator_window.h>
#include <error_box.h>
#include <event_guard.h>
#include <modal_boxes.h>
#include <nice_settings.h>
#include <registry_file.h>
#include <test_environment.h>

#include <decimal_entry.h>
#include <radio_group.h>

#include <utf8.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kestrova;
using settings::TNiceSettings;

namespace {

// A component with one property of each kind the component converts.
class Probe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Number READ Number WRITE setNumber)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int Fixed READ Number)

public:
    // The object name is what the first part of a stored path, as in "Probe.Number", is matched
    // against.
    explicit Probe(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("Probe")); }
    int Number() const { return m_number; }
    void setNumber(int n)
    {
        m_number = n;
        // Counts each call, even one that sets the same number, so a test can tell "not written"
        // from "written with 0".
        ++numberWrites;
    }
    QString Text() const { return m_text; }
    void setText(const QString &t) { m_text = t; }
    int numberWrites = 0;

private:
    int m_number = 0;
    QString m_text;
};

class TestForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)

public:
    // The component uses this name as the last part of the registry key and as the section name in
    // the ini file.
    TestForm() { setObjectName(QStringLiteral("TestForm")); }
    int Left() const { return m_left; }
    void setLeft(int left) { m_left = left; }
    // The form is the parent of both objects and deletes them; being its child also lets the
    // component find the probe by name.
    Probe *probe = new Probe(this);
    TNiceSettings *settings = new TNiceSettings(this);

private:
    int m_left = 0;
};

// The registry stand-in's file, read as a document.
struct StoredKey {
    // Tells a key that is there but has no values from a key that is missing.
    bool exists = false;
    std::vector<std::pair<std::string, std::string>> values; // name, text (or "<type>")

    // An unreadable file, a file that does not parse and a missing key all come back alike, with
    // exists false and no values.
    static StoredKey read(const QString &file, const char16_t *path)
    {
        StoredKey key;
        const auto contents = settings::readWholeFile(file.toStdString());
        if (contents.state != settings::FileState::Readable)
            return key;
        auto document = settings::parseRegistryFile(contents.bytes);
        if (!document || document->find(path) == nullptr)
            return key;
        key.exists = true;
        // The values keep the order of the file, which the tests compare as well as names and
        // texts.
        for (const auto &value : document->find(path)->values) {
            const bool text = value.type == settings::RegistryValue::Type::String;
            // A value that is not a string keeps its name but gets a marker as its text, so a
            // dword cannot pass for the string a test expects.
            key.values.emplace_back(text::toUtf8(value.name), text ? text::toUtf8(value.text) : "<other>");
        }
        return key;
    }
};

// Replaces the whole file with one key, so the body must hold complete value lines, each ended. A
// failed QVERIFY returns from this helper only; the calling test runs on.
void writeRegistry(const QString &file, const std::string &body)
{
    QVERIFY(
        settings::writeFileAtomically(file.toStdString(), "[HKEY_CURRENT_USER\\Software\\Test\\TestForm]\n" + body));
}

struct TestSetup {
    // Declared first because file is initialised from it, and so that the form is destroyed before
    // the stores are.
    test::TemporaryStores stores;
    TestForm form;
    QString file = stores.registryFile();

    // The registry target has to be set here, since a new component starts with the ini file.
    TestSetup()
    {
        form.settings->setStoreLocations(stores.locations());
        form.settings->setRegKey(QStringLiteral("Software\\Test"));
        form.settings->setStoreTarget(TNiceSettings::stRegistry);
    }
    // The key is the RegKey given above with the form's object name appended.
    StoredKey stored() const { return StoredKey::read(file, u"Software\\Test\\TestForm"); }
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The calculator window with a store of its own.
struct Calculator {
    // The order of these members matters: the boxes and the error reporter are in place before a
    // window exists, and the form, declared last, is destroyed first, while the values and stores
    // it was given still exist.
    test::ModalBoxes boxes;
    ui::ScopedExceptionReporter reporter{app::showErrorBox};
    test::TemporaryStores stores;
    calc::StoredLengths values;
    std::unique_ptr<ui::TForm1> form;

    // Kept apart from the constructor because the window loads its settings while it is created. A
    // test first fills the store or sets its hooks, then calls this.
    void create() { form = std::make_unique<ui::TForm1>(values, stores.locations()); }
    QString text(const char *entry) const { return form->findChild<ui::TDecimalEntry *>(QLatin1String(entry))->text(); }
    int unit() const { return form->findChild<ui::TRadioGroup *>(QStringLiteral("RadioGroup1"))->ItemIndex(); }
    StoredKey stored() const { return StoredKey::read(stores.registryFile(), u"Software\\Kestrova\\Form1"); }
    // Call before create(); it replaces the whole file with the one key the window reads.
    void store(const std::string &body) const
    {
        QVERIFY(settings::writeFileAtomically(
            stores.registryFile().toStdString(), "[HKEY_CURRENT_USER\\Software\\Kestrova\\Form1]\n" + body));
    }
};

} // namespace

class NiceSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void storedPropsIsACopy();
    void emptyListCreatesNothing();
    void savePathsAndNames_data();
    void savePathsAndNames();
    void saveErasesWhatWasThereBefore();
    void loadAppliesIntegerTexts_data();
    void loadAppliesIntegerTexts();
    void loadSkipsWhatDoesNotFit();
    void anUnwritableStoreStoresNothingSilently();
    void iniEraseFailureIsPassedOn();
    void iniStoreRoundTrip();

    void calculatorWorkedExample();
    void calculatorFirstStartCreatesAnEmptyKey();
    void calculatorRestoresUnitBeforeTexts_data();
    void calculatorRestoresUnitBeforeTexts();
    void calculatorItemIndexClampsAndClears();
    void calculatorHandAddedWidth();
    void calculatorWarningBeforeTheWindowShows();
    void calculatorHandlerErrorEndsOnlyItsName();
    void calculatorDamagedStoreStartsInDesignState();
};

void NiceSettingsTest::defaults()
{
    TestForm form;
    // A second component on the form, because the defaults are read from one that no setup has
    // touched.
    TNiceSettings settings(&form);
    QVERIFY(settings.StoredProps().isEmpty());
    QCOMPARE(settings.RegKey(), QStringLiteral("Software\\My Company\\My Program"));
    QCOMPARE(settings.IniFile(), QStringLiteral("Settings.ini"));
    QCOMPARE(settings.StoreTarget(), TNiceSettings::stIniFile);
    // The numbers are pinned as well as the names, since the StoreTarget property can be read as a
    // plain integer.
    QCOMPARE(int(TNiceSettings::stRegistry), 1);
    QCOMPARE(settings.property("StoreTarget").toInt(), 0);
}

void NiceSettingsTest::storedPropsIsACopy()
{
    TestForm form;
    QStringList lines{QStringLiteral("Left")};
    form.settings->setStoredProps(lines);
    // Changes the caller's list after it was handed over; the component must still hold only
    // "Left".
    lines.append(QStringLiteral("Top"));
    QCOMPARE(form.settings->StoredProps(), QStringList{QStringLiteral("Left")});
}

void NiceSettingsTest::emptyListCreatesNothing()
{
    TestSetup s;
    s.form.settings->SaveSettings();
    s.form.settings->LoadSettings();
    s.form.settings->setStoreTarget(TNiceSettings::stIniFile);
    QTemporaryDir program;
    // The first location is the registry file and the second the folder for the ini file. Both
    // targets are tried, so neither file may exist at the end.
    s.form.settings->setStoreLocations({s.file.toStdString(), program.path().toStdString(), {}});
    s.form.settings->SaveSettings();
    QVERIFY(!QFile::exists(s.file));
    QVERIFY(!QFile::exists(program.filePath(QStringLiteral("Settings.ini"))));
}

void NiceSettingsTest::savePathsAndNames_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("stored"); // name=text

    QTest::newRow("bare property of the form")
        << QStringList{QStringLiteral("Left")} << QStringList{QStringLiteral("Left=42")};
    QTest::newRow("leading dot") << QStringList{QStringLiteral(".Left")} << QStringList{QStringLiteral("Left=42")};
    // Blanks, tabs and a carriage return are cut from both ends before the line is used, and the
    // stored name is the trimmed one.
    QTest::newRow("blanks around the line")
        << QStringList{QStringLiteral(" \tProbe.Number \r")} << QStringList{QStringLiteral("Probe.Number=-7")};
    // Components and properties are found whatever the case, but the value is saved under the
    // spelling of the list.
    QTest::newRow("capitals keep their letters")
        << QStringList{QStringLiteral("PROBE.TEXT")} << QStringList{QStringLiteral("PROBE.TEXT=hello")};
    // The line splits into "Probe" and "Text.Size". No property has that second name, so nothing
    // is stored.
    QTest::newRow("only the first dot splits") << QStringList{QStringLiteral("Probe.Text.Size")} << QStringList{};
    // A line that leads nowhere is passed over, and the lines after it are still saved.
    QTest::newRow("no such component") << QStringList{QStringLiteral("Nothing.Text"), QStringLiteral("Left")}
                                       << QStringList{QStringLiteral("Left=42")};
    QTest::newRow("no such property") << QStringList{QStringLiteral("Probe.Missing"), QStringLiteral("Probe.Text")}
                                      << QStringList{QStringLiteral("Probe.Text=hello")};
    QTest::newRow("empty lines skipped") << QStringList{QString(), QStringLiteral("   "), QStringLiteral("Left")}
                                         << QStringList{QStringLiteral("Left=42")};
}

void NiceSettingsTest::savePathsAndNames()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, stored);
    TestSetup s;
    s.form.setLeft(42);
    s.form.probe->setNumber(-7);
    s.form.probe->setText(QStringLiteral("hello"));
    s.form.settings->setStoredProps(lines);
    s.form.settings->SaveSettings();
    QStringList actual;
    for (const auto &[name, text] : s.stored().values)
        actual.append(QString::fromStdString(name + "=" + text));
    // Compares the order too: values are written in the order of the list.
    QCOMPARE(actual, stored);

    // What was saved comes back.
    s.form.setLeft(0);
    // The properties are cleared before loading, so that a value found afterwards can only have
    // come from the store.
    s.form.probe->setNumber(0);
    s.form.probe->setText(QString());
    s.form.settings->LoadSettings();
    // Only rows that stored these names have something to check; for the other rows it is enough
    // that the load ends without an error.
    if (stored.contains(QStringLiteral("Left=42")))
        QCOMPARE(s.form.Left(), 42);
    if (stored.contains(QStringLiteral("PROBE.TEXT=hello")))
        QCOMPARE(s.form.probe->Text(), QStringLiteral("hello"));
}

void NiceSettingsTest::saveErasesWhatWasThereBefore()
{
    TestSetup s;
    // The old content has an unnamed value, a name outside the list and "Left" as a dword. After
    // the save only "Left" may remain, now as the string "0".
    writeRegistry(s.file, "@=\"default\"\n\"Old\"=\"1\"\n\"Left\"=dword:00000001\n");
    s.form.settings->setStoredProps({QStringLiteral("Left")});
    s.form.settings->SaveSettings();
    QCOMPARE(s.stored().values, (Pairs{{"Left", "0"}}));
}

void NiceSettingsTest::loadAppliesIntegerTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");

    QTest::newRow("plain") << "312" << 312;
    QTest::newRow("fraction dropped") << "312.9" << 312;
    // Truncation gives 0 here, where rounding down would give -1.
    QTest::newRow("negative fraction toward zero") << "-0.5" << 0;
    QTest::newRow("negative") << "-20" << -20;
    QTest::newRow("not a number") << "abc" << 5;
    // 3000000000 is above the 32-bit limit of 2147483647, so the property keeps its 5 instead of a
    // wrapped number.
    QTest::newRow("beyond 32 bits") << "3000000000" << 5;
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int either.
    QTest::newRow("lowest 32-bit") << "-2147483648" << -2147483647 - 1;
    // The empty text is a signal to the test, which then writes names with blanks instead of an
    // empty value.
    QTest::newRow("a blank around the name in the store") << "" << 5;
}

void NiceSettingsTest::loadAppliesIntegerTexts()
{
    QFETCH(QString, text);
    QFETCH(int, left);
    TestSetup s;
    // 5 marks "not applied": no row whose text is applied expects it.
    s.form.setLeft(5);
    s.form.settings->setStoredProps({QStringLiteral("Left")});
    // Names in the store are not trimmed as the lines of the list are, so neither " Left" nor
    // "Left " reaches the property.
    if (text.isEmpty())
        writeRegistry(s.file, "\" Left\"=\"312\"\n\"Left \"=\"313\"\n");
    else
        writeRegistry(s.file, "\"Left\"=\"" + text.toStdString() + "\"\n");
    s.form.settings->LoadSettings();
    QCOMPARE(s.form.Left(), left);
}

void NiceSettingsTest::loadSkipsWhatDoesNotFit()
{
    TestSetup s;
    s.form.setLeft(5);
    // Only "Left" is listed, yet "probe.text" is restored below: loading goes by the names found
    // in the store, while the list decides what is saved.
    s.form.settings->setStoredProps({QStringLiteral("Left")});
    // The dword 0x138 is 312, so a load that ignored the type would show up as 312 instead of 5.
    writeRegistry(s.file,
        "\"Left\"=dword:00000138\n"       // another type
        "\"Probe.Fixed\"=\"9\"\n"         // read-only
        "\"Probe.Number\"=\"\"\n"         // empty: not applied
        "\"Probe.Text.Size\"=\"1\"\n"     // no such property
        "\"Nobody.Text\"=\"1\"\n"         // no such component
        "@=\"x\"\n"                       // the unnamed value
        "\"probe.text\"=\"restored\"\n"); // applied, whatever the case
    s.form.settings->LoadSettings();
    QCOMPARE(s.form.Left(), 5);
    // Number is 0 already, so its value alone would not reveal that the empty text had been
    // applied as 0.
    QCOMPARE(s.form.probe->numberWrites, 0);
    QCOMPARE(s.form.probe->Text(), QStringLiteral("restored"));
}

void NiceSettingsTest::anUnwritableStoreStoresNothingSilently()
{
    TestSetup s;
    // With a folder at this path the file can be neither read nor replaced. Both calls must return
    // without an exception, and the folder must still be there.
    QVERIFY(QDir().mkpath(s.file)); // a folder where the store's file should be
    s.form.settings->setStoredProps({QStringLiteral("Left")});
    s.form.settings->SaveSettings();
    s.form.settings->LoadSettings();
    QVERIFY(QFileInfo(s.file).isDir());
}

void NiceSettingsTest::iniEraseFailureIsPassedOn()
{
    TestSetup s;
    QTemporaryDir program;
    // A plain file stands where the program folder should be, so no Settings.ini can be created
    // below it.
    const QString blocker = program.filePath(QStringLiteral("file"));
    QFile(blocker).open(QIODevice::WriteOnly);
    s.form.settings->setStoreTarget(TNiceSettings::stIniFile);
    s.form.settings->setStoreLocations({s.file.toStdString(), blocker.toStdString(), {}});
    s.form.settings->setStoredProps({QStringLiteral("Left")});
    // Unlike the registry target, saving to the ini file lets the error reach the caller, with the
    // full path in its message.
    try {
        s.form.settings->SaveSettings();
        QFAIL("no error");
    } catch (const std::exception &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
            QStringLiteral("Unable to write to ") + blocker + QStringLiteral("/Settings.ini"));
    }
    s.form.settings->LoadSettings(); // never passes an error on
}

void NiceSettingsTest::iniStoreRoundTrip()
{
    TestSetup s;
    QTemporaryDir program;
    s.form.settings->setStoreTarget(TNiceSettings::stIniFile);
    s.form.settings->setStoreLocations({s.file.toStdString(), program.path().toStdString(), {}});
    s.form.settings->setStoredProps({QStringLiteral("Left"), QStringLiteral("Probe.Text")});
    s.form.setLeft(77);
    // The comma checks that a text with a separator comes back whole, not split into a list.
    s.form.probe->setText(QStringLiteral("25,400"));
    s.form.settings->SaveSettings();
    QFile ini(program.filePath(QStringLiteral("Settings.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(ini.readAll());
    QVERIFY2(content.contains(QStringLiteral("[TestForm]")), qPrintable(content));
    // Either spacing around the equals sign is accepted; only the name and the value matter.
    QVERIFY(content.indexOf(QStringLiteral("Left = 77")) >= 0 || content.indexOf(QStringLiteral("Left=77")) >= 0);
    s.form.setLeft(0);
    s.form.probe->setText(QString());
    s.form.settings->LoadSettings();
    QCOMPARE(s.form.Left(), 77);
    QCOMPARE(s.form.probe->Text(), QStringLiteral("25,400"));
}

void NiceSettingsTest::calculatorWorkedExample()
{
    Calculator c;
    c.create();
    c.form->move(312, 184);
    // The window starts with unit index 1, so these entries are in millimetres.
    c.form->findChild<ui::TDecimalEntry *>(QStringLiteral("eDia"))->setText(QStringLiteral("25.4"));
    c.form->findChild<ui::TDecimalEntry *>(QStringLiteral("eOffset"))->setText(QStringLiteral("2"));
    c.form->findChild<ui::TDecimalEntry *>(QStringLiteral("eWidth"))->setText(QStringLiteral("12"));
    // Closing the window is what saves the settings, so the store is read only after this.
    c.form->close();
    // The entries are stored as shown, with three decimals: "25.4" has become "25.400".
    QCOMPARE(c.stored().values,
        (Pairs{{"Left", "312"}, {"Top", "184"}, {"RadioGroup1.ItemIndex", "1"}, {"eDia.text", "25.400"},
            {"eOffset.text", "2.000"}, {"eWidth.text", "12.000"}}));

    // A second window with its own store, given a byte copy of the first one's file before it is
    // created, stands for the next start of the program.
    Calculator again;
    QVERIFY(settings::writeFileAtomically(again.stores.registryFile().toStdString(),
        settings::readWholeFile(c.stores.registryFile().toStdString()).bytes));
    again.create();
    QCOMPARE(again.form->pos(), QPoint(312, 184));
    QCOMPARE(again.text("eDia"), QStringLiteral("25.400"));
    // Counts are ten-thousandths, so 12.000 is 120000.
    QCOMPARE(again.values.WidthValue, 120000);
    QCOMPARE(again.form->findChild<QLabel *>(QStringLiteral("Label10"))->text(),
        QStringLiteral("3.000mm")); // w > sqrt(3) e: 1.5 e
}

void NiceSettingsTest::calculatorFirstStartCreatesAnEmptyKey()
{
    Calculator c;
    c.create();
    // Read while the window is still open, so the empty key comes from the start itself and not
    // from the save on closing.
    const StoredKey key = c.stored();
    QVERIFY(key.exists);
    QVERIFY(key.values.empty());
    QCOMPARE(c.unit(), 1);
    QCOMPARE(c.text("eDia"), QStringLiteral("0.000"));
}

void NiceSettingsTest::calculatorRestoresUnitBeforeTexts_data()
{
    QTest::addColumn<bool>("textsListedFirst");
    // Both rows expect the same result: the unit has to be applied before the texts even where the
    // file lists it last. Otherwise the texts would be entered under unit 1 and then go through a
    // unit change.
    QTest::newRow("store in writing order") << false;
    QTest::newRow("store listing the texts first") << true;
}

void NiceSettingsTest::calculatorRestoresUnitBeforeTexts()
{
    QFETCH(bool, textsListedFirst);
    Calculator c;
    const std::string unit = "\"RadioGroup1.ItemIndex\"=\"0\"\n";
    const std::string texts = "\"eDia.text\"=\"2.000\"\n\"eOffset.text\"=\"0.100\"\n\"eWidth.text\"=\"0.500\"\n";
    c.store(textsListedFirst ? texts + unit : unit + texts);
    c.create();
    QCOMPARE(c.unit(), 0);
    QCOMPARE(c.text("eDia"), QStringLiteral("2.000"));
    QCOMPARE(c.text("eWidth"), QStringLiteral("0.500"));
    // The counts follow the text in the chosen unit without conversion: 2.000 inches is 20000 and
    // 0.100 is 1000.
    QCOMPARE(c.values.DiaValue, 20000);
    QCOMPARE(c.values.OffsetValue, 1000);
    // The width 0.500 is above sqrt(3) x 0.100 = 0.173, so the packing is 1.5 x 0.100 = 0.150,
    // with the inch mark of unit 0.
    QCOMPARE(c.form->findChild<QLabel *>(QStringLiteral("Label10"))->text(), QStringLiteral("0.150\""));
}

void NiceSettingsTest::calculatorItemIndexClampsAndClears()
{
    {
        // Each block has a Calculator of its own, and the first is gone before the second installs
        // its boxes and error reporter.
        Calculator c;
        c.store("\"RadioGroup1.ItemIndex\"=\"7\"\n");
        c.create();
        // An index beyond the last button is clamped to the last one, here from 7 to 1.
        QCOMPARE(c.unit(), 1);
    }
    {
        Calculator c;
        c.store("\"RadioGroup1.ItemIndex\"=\"-3\"\n\"eDia.text\"=\"4\"\n");
        c.create();
        // Any index below -1 would be no button either; -3 ends as -1, which means nothing is
        // selected.
        QCOMPARE(c.unit(), -1);
        QCOMPARE(c.text("eDia"), QStringLiteral("4.000"));
        QCOMPARE(c.form->findChild<QLabel *>(QStringLiteral("Label10"))->text(), QString()); // no unit, no label
        // The radius is still worked out without a unit: half of 4.000 is 2.000, or 20000 counts.
        QCOMPARE(c.values.RadiusValue, 20000);
    }
}

void NiceSettingsTest::calculatorHandAddedWidth()
{
    Calculator c;
    // "Width" is not among the names the window saves, but a value added to the store by hand is
    // still applied on loading.
    c.store("\"Left\"=\"10\"\n\"Width\"=\"400\"\n\"Top\"=\"20\"\n");
    c.create();
    QCOMPARE(c.form->Width(), 400);
    QCOMPARE(c.form->pos(), QPoint(10, 20));
    c.form->close();
    for (const auto &[name, text] : c.stored().values)
        QVERIFY(name != "Width"); // erased by the next save
}

void NiceSettingsTest::calculatorWarningBeforeTheWindowShows()
{
    Calculator c;
    // Starts as true so that the check below fails if no box ever opens.
    bool windowVisible = true;
    // The box opens inside create(), before the new window has been assigned to form, hence the
    // null test ahead of isVisible().
    c.boxes.whileOpen = [&](QMessageBox *) { windowVisible = c.form && c.form->isVisible(); };
    // The width 0.25 is below sqrt(3) x 0.434 = 0.752, so the simple 1.5 e case does not apply;
    // these sizes end in one warning and a packing of "0".
    c.store(
        "\"RadioGroup1.ItemIndex\"=\"0\"\n\"eDia.text\"=\"1\"\n\"eOffset.text\"=\"0.434\"\n\"eWidth.text\"=\"0.25\"\n");
    c.create();
    QCOMPARE(c.boxes.seen.size(), 1);
    QCOMPARE(c.boxes.seen[0].title, QStringLiteral("Warning"));
    QVERIFY(!windowVisible);
    QCOMPARE(c.form->findChild<QLabel *>(QStringLiteral("Label10"))->text(), QStringLiteral("0"));
}

void NiceSettingsTest::calculatorHandlerErrorEndsOnlyItsName()
{
    Calculator c;
    // 1E15 in ten-thousandths is 1E19, above the signed 64-bit limit of about 9.22E18, so storing
    // the offset fails after its text is set.
    c.store("\"eDia.text\"=\"3\"\n\"eOffset.text\"=\"1E15\"\n\"eWidth.text\"=\"2\"\n");
    c.create();
    QVERIFY(c.boxes.seen.isEmpty());                                     // the component shows nothing
    QCOMPARE(c.text("eOffset"), QStringLiteral("1000000000000000.000")); // shown, its count not stored
    QCOMPARE(c.values.OffsetValue, 0);
    // The name after the failing one is still loaded, so the error ended only the handling of
    // "eOffset.text".
    QCOMPARE(c.values.WidthValue, 20000);
}

void NiceSettingsTest::calculatorDamagedStoreStartsInDesignState()
{
    Calculator c;
    // The last value has no closing quote, so the file cannot be read as a registry document and
    // even "Left" is not applied.
    QVERIFY(settings::writeFileAtomically(
        c.stores.registryFile().toStdString(), "[HKEY_CURRENT_USER\\Software\\Kestrova\\Form1]\n\"Left\"=\"3"));
    c.create();
    QVERIFY(c.boxes.seen.isEmpty());
    QCOMPARE(c.text("eDia"), QStringLiteral("0.000"));
    QCOMPARE(c.unit(), 1);
    c.form->close();
    // The save on closing replaces the damaged file with the usual six values: two for the
    // position, one for the unit and three texts.
    QCOMPARE(c.stored().values.size(), 6u);
}

// The macro creates the application object before any test runs, which the windows need. The
// include after it is required because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(NiceSettingsTest)
#include "nice_settings_test.moc"
