#include "settings/SettingsTable.h"

#include <QSet>
#include <QTest>

namespace {

const Setting* findSetting(QLatin1StringView control)
{
    for (const Setting& setting : settingsTable()) {
        if (control == QLatin1StringView(setting.control))
            return &setting;
    }
    return nullptr;
}

} // namespace

// The table of settings is the one place a setting is declared; these checks catch a row that
// would break the settings screen, the defaults or the reading of the file. (The defaults' bytes
// are checked against a fixture by the record's own test.)
class TestSettingsTable : public QObject
{
    Q_OBJECT

private slots:
    void rowIsSound_data();
    void rowIsSound();
    void controlsAndFieldsAreUnique();
    void reservedByteHoldsASwitch();
};

void TestSettingsTable::rowIsSound_data()
{
    QTest::addColumn<QByteArray>("control");
    for (const Setting& setting : settingsTable())
        QTest::newRow(setting.control) << QByteArray(setting.control);
}

void TestSettingsTable::rowIsSound()
{
    QFETCH(QByteArray, control);
    const Setting* setting = findSetting(QLatin1StringView(control));
    QVERIFY(setting);
    QVERIFY(!setting->items.isEmpty());
    QVERIFY(setting->items.contains(setting->defaultValue));

    const bool onScreen = isOnSettingsScreen(*setting);
    if (onScreen)
        QVERIFY(setting->label);
    // The pages of learning edit the selected mode; page "View" and the other places the whole
    // record.
    QCOMPARE(isModeSetting(*setting), onScreen && setting->page != SettingPage::View);
    if (setting->page == SettingPage::View)
        QVERIFY(setting->row);
    QCOMPARE(setting->group != nullptr, setting->kind == SettingControl::RadioButton);

    const bool boolean =
        setting->kind != SettingControl::PopupBox && setting->kind != SettingControl::ModeList;
    if (boolean)
        QCOMPARE(setting->items, (QList<int>{0, 1}));

    // A pair is two popup boxes of one page that name each other under the same rule.
    QCOMPARE(setting->partner != nullptr, setting->pairRule != PairRule::None);
    if (setting->partner) {
        const Setting* partner = findSetting(QLatin1StringView(setting->partner));
        QVERIFY(partner);
        QCOMPARE(setting->kind, SettingControl::PopupBox);
        QCOMPARE(partner->page, setting->page);
        QCOMPARE(QByteArray(partner->partner), control);
        QCOMPARE(partner->pairRule, setting->pairRule);
        QVERIFY(setting->items.contains(0) && setting->items.contains(1));
    }
}

void TestSettingsTable::controlsAndFieldsAreUnique()
{
    QSet<QString> controls;
    QList<SettingField> fields;
    for (const Setting& setting : settingsTable()) {
        QVERIFY2(!controls.contains(QLatin1StringView(setting.control)), setting.control);
        controls.insert(QLatin1StringView(setting.control));
        QVERIFY2(!fields.contains(setting.field), setting.control);
        fields.append(setting.field);
    }
}

// A new switch of each mode may take a reserved byte of the record: any byte but 0 reads as on,
// and the setting writes 0 or 1 into the mode given, leaving the others alone.
void TestSettingsTable::reservedByteHoldsASwitch()
{
    const Setting added{.control = "SwitchAdded",
                        .kind = SettingControl::Switch,
                        .page = SettingPage::Both,
                        .field = &TSettings::Boolean0,
                        .items = {0, 1},
                        .defaultValue = 0};
    QVERIFY(isModeSetting(added));
    DataRecord record;
    record.Settings[1].Boolean0 = 0x10;
    QCOMPARE(settingValue(record, added, 0), 0);
    QCOMPARE(settingValue(record, added, 1), 1);

    setSettingValue(record, added, 2, 1);
    setSettingValue(record, added, 1, 0);
    QCOMPARE(record.Settings[2].Boolean0, quint8(1));
    QCOMPARE(record.Settings[1].Boolean0, quint8(0));
    QCOMPARE(record.Settings[0].Boolean0, quint8(0));
}

QTEST_GUILESS_MAIN(TestSettingsTable)
#include "tst_settingstable.moc"
