// Message templates, the broadcast family and the prompt.
#include "foundation/world.h"
#include "output/messages.h"
#include "support/server_fixture.h"

namespace {

class MessagesTest : public ServerFixture {
 protected:
  // Slots 3, 4 and 5 are in play. Slot 3 also gets genitive and instrumental names, and slot 5 is
  // an immortal with admin 1.
  void SetUp() override {
    ServerFixture::SetUp();
    Play(3, "Олег");
    players[3].name_2 = "Олега";
    players[3].name_5 = "Олегом";
    Play(4, "Анна");
    Play(5, "Бог");
    players[5].admin = 1;
  }
};

// A token for the recipient's own slot becomes a pronoun after {w. For anyone else it becomes the
// name followed by {w, and admin 2 on the named character adds {D before the name.
TEST_F(MessagesTest, PlayerTokenForEachKindOfRecipient) {
  const std::string t = "{W$_3_name_1{w машет. Ты видишь $_3_name_2.";
  EXPECT_EQ(ExpandEffects(3, t), "{W{wты{w машет. Ты видишь {wтебя.");
  EXPECT_EQ(ExpandEffects(4, t), "{WОлег{w{w машет. Ты видишь Олега{w.");
  players[3].admin = 2;
  EXPECT_EQ(ExpandEffects(4, t), "{W{DОлег{w{w машет. Ты видишь {DОлега{w.");
}

TEST_F(MessagesTest, PronounsOfAllSixCases) {
  EXPECT_EQ(ExpandEffects(3, "$_3_name_1 $_3_name_2 $_3_name_3 $_3_name_4 $_3_name_5 $_3_name_6"),
            "{wты {wтебя {wтебе {wтебя {wтобой {wтебе");
}

TEST_F(MessagesTest, NumbersOutOfRangeGiveAnEmptyName) {
  // Slots 60, -1 and 99 name no one, so only the trailing {w is left.
  for (const char* t : {"a$_60_name_1b", "a$_-1_name_1b", "a$_99_name_1b"})
    EXPECT_EQ(ExpandEffects(4, t), "a{wb") << t;
  // No digits read as slot 0, whose name is empty here.
  EXPECT_EQ(ExpandEffects(4, "a$_  _name_1b"), "a{wb");
  // A leading zero is read as part of the number, so 03 names slot 3.
  EXPECT_EQ(ExpandEffects(4, "$_03_name_1"), "Олег{w");
}

// Text that starts like a token but fails to parse is dropped from the $ to the end. This covers a
// seventh case, upper case, a missing case digit, a bare $_, and $OBJ_5 with no name part.
TEST_F(MessagesTest, MalformedTokenCutsTheRestOff) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"он кричит '$_", "он кричит '"},   {"x $_3_name_7 y", "x "},
      {"x $_3_NAME_1 y", "x "},           {"x $_3_name_", "x "},
      {"$_3_name_1 и $OBJ_5", "{wты и "},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandEffects(3, c.text), c.shown) << c.text;
}

// Text put in from a name is not scanned again, so a name that looks like a token is printed as
// written. Mob names get no trailing {w.
TEST_F(MessagesTest, NamesPutInAreNotSearchedAgain) {
  players[4].name_1 = "$_3_name_1";
  EXPECT_EQ(ExpandEffects(5, "$_4_name_1!"), "$_3_name_1{w!");
  MOB& mob = mobs[900];
  mob.name_1 = "Тень $MOB_900_name_1";
  EXPECT_EQ(ExpandEffects(5, "{Y$MOB_900_name_1{w"), "{YТень $MOB_900_name_1{w");
  mobs.erase(900);
}

TEST_F(MessagesTest, ObjectAndMobTokens) {
  objs[700].name_4 = "меч";
  mobs[701].name_2 = "крысы";
  EXPECT_EQ(ExpandEffects(4, "$_3_name_1 берет $OBJ_700_name_4 у $MOB_701_name_2."),
            "Олег{w берет меч у крысы.");
  std::size_t before = objs.size();
  // Unknown object and mob ids expand to empty text without creating an object record.
  EXPECT_EQ(ExpandEffects(4, "[$OBJ_12345_name_1][$MOB_12345_name_1]"), "[][]");
  EXPECT_EQ(objs.size(), before);
  objs.erase(700);
  mobs.erase(701);
}

// The token builders write exactly what the expander reads, in every case.
TEST_F(MessagesTest, TokenBuildersNameEachCase) {
  OBJ& sword = objs[700];
  MOB& rat = mobs[701];
  const char* const sword_names[] = {"меч", "меча", "мечу", "меч", "мечом", "мече"};
  const char* const rat_names[] = {"крыса", "крысы", "крысе", "крысу", "крысой", "крысе"};
  const char* const oleg_names[] = {"Олег", "Олега", "Олегу", "Олега", "Олегом", "Олеге"};
  SharedText* const sword_fields[] = {&sword.name_1, &sword.name_2, &sword.name_3,
                                      &sword.name_4, &sword.name_5, &sword.name_6};
  SharedText* const rat_fields[] = {&rat.name_1, &rat.name_2, &rat.name_3,
                                    &rat.name_4, &rat.name_5, &rat.name_6};
  SharedText* const oleg_fields[] = {&players[3].name_1, &players[3].name_2, &players[3].name_3,
                                     &players[3].name_4, &players[3].name_5, &players[3].name_6};
  for (int i = 0; i < 6; ++i) {
    *sword_fields[i] = sword_names[i];
    *rat_fields[i] = rat_names[i];
    *oleg_fields[i] = oleg_names[i];
  }
  for (int i = 0; i < 6; ++i) {
    // kNominative + i steps through the six cases in order, matching name_1..name_6.
    const NameCase c = static_cast<NameCase>(kNominative + i);
    EXPECT_EQ(PlayerToken(3, c), "$_3_name_" + std::to_string(i + 1));
    EXPECT_EQ(ExpandEffects(4, PlayerToken(3, c)), std::string(oleg_names[i]) + "{w");
    // The coloured player token wraps the name in {W ... {w, and the name's own {w stays inside.
    EXPECT_EQ(ExpandEffects(4, ColoredPlayerToken(3, c)),
              "{W" + std::string(oleg_names[i]) + "{w{w");
    EXPECT_EQ(ExpandEffects(4, ObjToken(700, c)), sword_names[i]);
    EXPECT_EQ(ExpandEffects(4, MobToken(701, c)), rat_names[i]);
    // Object and mob tokens add no {w; the coloured mob token adds {Y before and {w after.
    EXPECT_EQ(ExpandEffects(4, ColoredMobToken(701, c)), "{Y" + std::string(rat_names[i]) + "{w");
  }
  EXPECT_EQ(ExpandEffects(3, ColoredPlayerToken(3, kInstrumental)), "{W{wтобой{w");
  EXPECT_EQ(ObjToken(700, kPrepositional), "$OBJ_700_name_6");
  EXPECT_EQ(MobToken(701, kGenitive), "$MOB_701_name_2");
  objs.erase(700);
  mobs.erase(701);
}

// A sleeping recipient gets nothing from the template send but still gets a game-wide broadcast:
// the text, a blank line, then the prompt.
TEST_F(MessagesTest, SleeperGetsNoTemplateButPlainBroadcasts) {
  players[4].sost = "sleep";
  players[4].promt = "P";
  SendToPlayerEffects(4, "$_3_name_1 уходит.", true, true);
  EXPECT_EQ(Received(4), "");
  SendToAllGame(-1, "Внимание");
  EXPECT_EQ(Received(4), "Внимание\r\n\r\nP\r\n");
}

TEST_F(MessagesTest, RoomEffectsSkipTheActorAndOtherRooms) {
  players[5].room = 2;
  // The actor (3) and anyone in another room (5 in room 2) are left out, so only 4 is told.
  SendToAllRoomMeEffects(3, "{W$_3_name_1{w садится.", false, true);
  EXPECT_EQ(Received(3), "");
  EXPECT_EQ(Received(4), "Олег садится.\r\n");
  EXPECT_EQ(Received(5), "");
}

// With slots 4 and 5 elsewhere, no one is told, the actor included.
TEST_F(MessagesTest, AloneInTheRoomNobodyIsTold) {
  players[4].room = 2;
  players[5].room = 3;
  SendToAllRoomMeEffects(3, "x", true, true);
  for (int s : {3, 4, 5}) EXPECT_EQ(Received(s), "");
}

TEST_F(MessagesTest, ImmortalsAndAreaBroadcasts) {
  players[4].area = 2;
  // Only slot 5, the immortal, hears this.
  SendToAllImmortals(-1, "молитва");
  EXPECT_EQ(Received(3), "");
  EXPECT_EQ(Received(5), "молитва\r\n\r\n\r\n");
  // Slot 4 is in area 2, apart from the actor's area, so it hears nothing.
  SendToAllAreMe(3, "гром");
  EXPECT_EQ(Received(4), "");
  EXPECT_EQ(Received(5), "гром\r\n\r\n\r\n");
  ::area = 2;
  // Setting the global ::area to 2 is what lets this effects variant reach slot 4; the global is
  // put back to 0 afterwards.
  SendToAllAreMeEffects(3, "$_3_name_1 кричит");
  EXPECT_EQ(Received(4), "Олег кричит\r\n\r\n\r\n");
  ::area = 0;
  // Delivery by name adds no blank line or prompt.
  SendPlayerName("Анна", "лично");
  EXPECT_EQ(Received(4), "лично\r\n");
}

TEST_F(MessagesTest, WhoReceivesEachBroadcast) {
  // 3 and 4 share room 1 of area 1 (4 asleep), 5 (immortal) is in room 2,
  // 6 in area 2, 7 is still at login in room 1.
  players[4].sost = "sleep";
  players[5].room = 2;
  Play(6, "Ира", 2, 1);
  Play(7, "Гость");
  // STATUS_LOGIN keeps slot 7 out of every broadcast below.
  players[7].status = STATUS_LOGIN;
  for (int s = 3; s <= 7; ++s) players[s].promt = "P";
  // A plain delivery is the text, a blank line, then the prompt.
  const std::string plain = "x\r\n\r\nP\r\n";
  // The sender is left out: 6 of the game broadcast, 5 of the area effects one. Area effects reach
  // the sleeper but leave the token unexpanded. Room effects reach only the awake slot 3, expanded
  // and with no prompt.
  const struct {
    const char* what;
    // Captureless lambdas convert to this plain function pointer.
    void (*send)();
    const char* got[5];  // slots 3..7
  } cases[] = {
      {"room", [] { SendToAllRoom(-1, 1, 1, "x"); }, {"plain", "plain", "", "", ""}},
      {"room me", [] { SendToAllRoomMe(3, "x"); }, {"", "plain", "", "", ""}},
      {"area", [] { SendToAllAre(-1, 1, "x"); }, {"plain", "plain", "plain", "", ""}},
      {"area effects",
       [] { SendToAllAreEffects(5, 1, "$_3_name_1"); },
       {"$_3_name_1\r\n\r\nP\r\n", "$_3_name_1\r\n\r\nP\r\n", "", "", ""}},
      {"game", [] { SendToAllGame(6, "x"); }, {"plain", "plain", "plain", "", ""}},
      {"immortals level",
       [] { SendToAllImmortalsLevel(-1, 1, "x"); },
       {"", "", "x\r\n\r\n\r\nP\r\n", "", ""}},
      {"immortals level 2", [] { SendToAllImmortalsLevel(-1, 2, "x"); }, {"", "", "", "", ""}},
      {"room effects",
       [] { SendToAllRoomEffects(-1, 1, 1, "$_3_name_1", false, true); },
       {"ты\r\n", "", "", "", ""}},
      {"room effects prompt only",
       [] { SendToAllRoomEffects(3, 1, 1, "", true, false); },
       {"", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    c.send();
    for (int s = 3; s <= 7; ++s) {
      std::string want = c.got[s - 3];
      if (want == "plain") want = plain;
      EXPECT_EQ(Received(s), want) << c.what << ", slot " << s;
    }
  }
}

// %h/%H, %m/%M and %v/%V become the current and maximum values, and the colour codes are dropped
// for this client. Passing true puts a CRLF first, and a nonzero fight_count appends (БОЙ).
TEST_F(MessagesTest, DefaultPromptWithValues) {
  Player& p = players[4];
  p.promt = "{c<{w%h{c/{R%H{chp {w%m{c/{B%M{cmana {w%v{c/{y%V{cmv{c>{w";
  p.hp = 20;
  p.hpmax_n = 25;
  p.mana = 5;
  p.manamax_n = 10;
  p.mv = 30;
  p.mvmax_n = 40;
  CoutPromt(4, true);
  EXPECT_EQ(Received(4), "\r\n<20/25hp 5/10mana 30/40mv>\r\n");
  p.fight_count = 1;
  CoutPromt(4, false);
  EXPECT_EQ(Received(4), "<20/25hp 5/10mana 30/40mv> (БОЙ)\r\n");
}

// Every %h is replaced. %LOC stays literal for a mortal and becomes 0 for an admin, and %type_loc
// gives home for area 4242.
TEST_F(MessagesTest, PromptPlaceholders) {
  Player& p = players[4];
  p.hp = 7;
  p.promt = "%h %h %LOC %type_loc";
  p.area = 4242;
  CoutPromt(4, false);
  EXPECT_EQ(Received(4), "7 7 %LOC home\r\n");
  p.admin = 1;
  CoutPromt(4, false);
  EXPECT_EQ(Received(4), "7 7 0 home\r\n");
}

// With colour on, each code becomes an ANSI escape sequence, and one more escape is sent before
// and after the text.
TEST_F(MessagesTest, ColourIsRenderedForColourClients) {
  players[4].color = 1;
  SendString(4, "{Rx{w", false);
  EXPECT_EQ(Received(4), "\x1b[0;37;40m\x1b[1;31;40mx\x1b[0;37;40m\x1b[0;37;40m");
}

}  // namespace
