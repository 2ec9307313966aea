// The menu's start-up on a fresh install and after it: first-run values, the profile dialog,
// tutorial hints and the consent keys.
#include "tests/frontend/MenuFixture.h"

#include "engine/ui/UiImage.h"

namespace frontend_test {
namespace {

using FirstRun = MenuFixture;

// Takes the real menu through one or more visits on a new settings store and compares the stored
// keys with what the panels show. OpenMenu makes the first visit; Revisit destroys the scene's
// objects and loads them again over the same store, so whatever survives it was really saved. A
// menu reference taken before Revisit is dead afterwards, which is why the tests take a new one.
// Unless Progress or a confirmed profile comes first, the menu starts with the profile dialog.
TEST_F(FirstRun, AFreshInstallGetsTheFirstRunValuesOnce) {
    OpenMenu();
    const std::vector<std::pair<std::string, int>> ints = {
        {"isTutorial", 0}, {"gameQuality", 1}, {"unlock_Chapters", 1}, {"active_Level", 1},
        {"level_to_Play", 1}, {"unlock_Level", 1}, {"level_Progress", 0}, {"selected_Weapon", 1},
        {"game_Cash", 10}, {"game_Coins", 500}, {"game_Init", 1}, {"weapon_Unlock_id_1", 1},
        {"zombieCounter", 10}, {"dailyMissionCounter", 1}};
    // The default of -1 is none of the expected values, so a missing key fails even where 0 is
    // expected.
    for (const auto& [key, value] : ints) EXPECT_EQ(prefs.GetInt(key, -1), value) << key;
    EXPECT_FLOAT_EQ(prefs.GetFloat("gameSound", -1), 1.0f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("gameMusic", -1), 0.75f);
    for (const char* untouched : {"isDoneProfile", "playerName", "playerGender", "activeLevel_ShootingRange"})
        EXPECT_FALSE(prefs.HasKey(untouched)) << untouched;

    // The second visit writes none of them again.
    prefs.SetInt("game_Coins", 120);
    // These values differ from the first-run ones (7 against 1), so a second initialisation would
    // show.
    prefs.SetInt("unlock_Level", 7);
    prefs.SetFloat("gameSound", 0.25f);
    Revisit();
    EXPECT_EQ(Int("game_Coins"), 120);
    EXPECT_EQ(Int("unlock_Level"), 7);
    EXPECT_FLOAT_EQ(Float("gameSound"), 0.25f);
}

TEST_F(FirstRun, TheMenuShowsTheStoredBalances) {
    Menu_Manager& m = OpenMenu();
    EXPECT_EQ(m.coins_Label->text, "500");
    EXPECT_EQ(m.coins_Label_weapons->text, "500");
    EXPECT_EQ(m.Cash_Labels->text, "10");
    EXPECT_EQ(m.Cash_Labels_weapons->text, "10");
}

class Profile : public MenuFixture {
protected:
    // Opens the menu before the test's body runs, so a test that needs other stored values at
    // start-up has to use FirstRun instead.
    Menu_Manager& m = OpenMenu();
    bool ConfirmUsable() { return m.loginButton->IsUsable(); }
    // Sets the text without ending an edit; a test that wants that step calls OnDoneEdit itself.
    void Name(const std::string& text) { m.nameInputLabel->text = text; }
};

TEST_F(Profile, TheDialogReplacesTheMainPanelUntilConfirmed) {
    EXPECT_TRUE(Shown(m.logingPanel));
    EXPECT_FALSE(Shown(m.main_Panel));
    EXPECT_FALSE(ConfirmUsable());
    // Not confirmed: the next visit asks again.
    Menu_Manager& again = Revisit();
    EXPECT_TRUE(Shown(again.logingPanel));
}

// Each handler tests only the other input: a gender click looks at the name, the end of an edit
// looks at the gender. Filling in both therefore enables the button in either order.
TEST_F(Profile, TheConfirmButtonFollowsTheTwoHalfTests) {
    m.OnClickMale();  // a gender with an empty name
    EXPECT_FALSE(ConfirmUsable());
    EXPECT_TRUE(Shown(m.maleSelect));
    EXPECT_FALSE(Shown(m.FemaleSelect));

    Name("Rae");
    m.OnClickFemale();  // now the name is there
    EXPECT_TRUE(ConfirmUsable());
    EXPECT_FALSE(Shown(m.maleSelect));
    EXPECT_TRUE(Shown(m.FemaleSelect));

    // Ending the name edit looks only at the gender: an emptied name still enables it.
    Name("");
    m.OnDoneEdit();
    EXPECT_TRUE(ConfirmUsable());
}

TEST_F(Profile, FinishingTheNameWithoutAGenderKeepsItDisabled) {
    Name("Rae");
    m.OnDoneEdit();
    EXPECT_FALSE(ConfirmUsable());
}

TEST_F(Profile, ConfirmingStoresWhatWasGivenAndShowsTheProfile) {
    Name("Rae");
    m.OnClickFemale();
    m.OnClickLogin();
    EXPECT_EQ(Int("isDoneProfile"), 1);
    // Female is stored as 1 and male as 0, so the default of -1 tells a missing key from both.
    EXPECT_EQ(Int("playerGender", -1), 1);
    EXPECT_EQ(prefs.GetString("playerName"), "Rae");
    EXPECT_EQ(m.playerName->text, "Rae");
    EXPECT_EQ(m.avatarImage->sprite.path, m.female.path);
    EXPECT_FALSE(Shown(m.logingPanel));
    EXPECT_TRUE(Shown(m.main_Panel));

    Menu_Manager& again = Revisit();  // confirmed once: straight to the main panel
    EXPECT_FALSE(Shown(again.logingPanel));
    EXPECT_TRUE(Shown(again.main_Panel));
    EXPECT_EQ(again.playerName->text, "Rae");
}

TEST_F(Profile, AnEmptyNameIsNotStored) {
    m.OnClickMale();
    // With a gender chosen, ending the edit enables the button although the name is empty, so this
    // state can be confirmed. The gender is then stored and the name's key stays absent.
    m.OnDoneEdit();
    m.OnClickLogin();
    EXPECT_EQ(Int("playerGender", -1), 0);
    EXPECT_FALSE(prefs.HasKey("playerName"));
    EXPECT_EQ(m.playerName->text, "");
    EXPECT_EQ(m.avatarImage->sprite.path, m.male.path);
}

TEST_F(FirstRun, AnUnknownStoredGenderLeavesTheScenesAvatar) {
    Progress(1, 1, 1);
    // 7 is neither 0 nor 1, so neither avatar is chosen at start-up.
    prefs.SetInt("playerGender", 7);
    Menu_Manager& m = OpenMenu();
    EXPECT_EQ(m.avatarImage->sprite.path, "ui/avatars/male.png");  // as the scene set it
}

TEST_F(FirstRun, TutorialHintsStayUntilTheFirstReward) {
    Menu_Manager& m = OpenMenu();
    // Without this, an empty list would let both loops pass with nothing tested.
    ASSERT_FALSE(m.tutorial_Panel.empty());
    // ActiveSelf reads the hint's own switch, so a hidden parent panel cannot change the result.
    for (const auto& hint : m.tutorial_Panel) EXPECT_TRUE(Object(hint).ActiveSelf());
    prefs.SetInt("isTutorial", 1);
    Menu_Manager& again = Revisit();
    for (const auto& hint : again.tutorial_Panel) EXPECT_FALSE(Object(hint).ActiveSelf());
}

TEST_F(FirstRun, OutsideTheConsentRegionTheChoiceIsStoredAtEveryVisit) {
    Menu_Manager& m = OpenMenu();
    EXPECT_TRUE(Log::Contains("Checking users country"));
    EXPECT_EQ(prefs.GetString("NonPersonalizedAds", "?"), "0");
    EXPECT_EQ(Int("Adsettings"), 1);
    EXPECT_FALSE(Shown(m.npaPanel));
    // Stores the opposite choice, so the next visit's write can be seen.
    prefs.SetString("NonPersonalizedAds", "1");
    Revisit();
    EXPECT_EQ(prefs.GetString("NonPersonalizedAds"), "0");
}

TEST_F(FirstRun, TheConsentChoicesStoreTheirValues) {
    Menu_Manager& m = OpenMenu();
    m.NONPersonalizedAds();
    EXPECT_EQ(prefs.GetString("NonPersonalizedAds"), "1");
    EXPECT_TRUE(Log::Contains("NONPersonalizedAds"));
    m.PersonalizedAds();
    EXPECT_EQ(prefs.GetString("NonPersonalizedAds"), "0");
    EXPECT_EQ(Int("Adsettings"), 1);
}

TEST_F(FirstRun, TheConsentButtonsCloseTheirPanel) {
    Menu_Manager& m = OpenMenu();
    Object(m.npaPanel).SetActive(true);
    Frames(1);
    std::string why;
    // Presses the scene's own button rather than calling the handler, which also tests the
    // button's wiring; a refused click leaves its reason in `why`.
    ASSERT_TRUE(Object("MainCanvas/ConsentPanel/Box/NonPersonalizedButton").GetComponent<Button>()->Click(&why)) << why;
    EXPECT_FALSE(Shown(m.npaPanel));
    EXPECT_EQ(prefs.GetString("NonPersonalizedAds"), "1");
}

TEST_F(FirstRun, TheConsentPanelOverTheProfileDialogHidesItsText) {
    Menu_Manager& m = OpenMenu();
    Object(m.npaPanel).SetActive(true);
    Frames(1);
    // The profile dialog is still open on a new store, so both panels are up together, the case in
    // which a translucent box would matter.
    ASSERT_TRUE(Shown(m.logingPanel));
    const UiImage* box = Object("MainCanvas/ConsentPanel/Box").GetComponent<UiImage>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->color.a, 1) << "the profile's title and name field would show through its text";
}

TEST_F(FirstRun, CreationResetsTheTimeScaleAModeLeft) {
    // The time scale belongs to Time and not to a scene, so loading a scene does not by itself
    // undo it.
    Time::SetTimeScale(0.05f);
    OpenMenu();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace frontend_test
