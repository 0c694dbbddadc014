/*
 * Runs one second of game time per DoStuff call. Each registered character in the game has
 * fight_done cleared and fight_wait lowered. When sec_count reaches sec_in_hour, the game hour
 * follows: the repopulation countdowns and the mob hour share one MobsFound, then PlayersParam,
 * TimeWorld and one Reboot step run. Afterwards each such character gets a combat round and an
 * experience check, unless the counter is 0 after that step.
 */
#include "mechanics/heartbeat.h"

#include "foundation/player.h"
#include "foundation/world.h"
#include "mechanics/calendar.h"
#include "mechanics/combat.h"
#include "mechanics/levels.h"
#include "mechanics/mob_life.h"
#include "mechanics/mobs.h"
#include "mechanics/vitals.h"
#include "output/messages.h"
#include "store/game_save.h"

namespace {

// Indexed by the counter after its hourly decrement: a counter of 11 drops to 10 and sends the
// last entry, and entry 0 goes out with the save.
const char* const kRebootTexts[11] = {
    "{R * океан затапливает мир и небо падает на землю... мир гаснет...{w",
    "{R * полностью гаснет свет и кажется, что небо начало падать{w",
    "{R * страшный холод пронизывает тело{w",
    "{R * тьма обступает мир{w",
    "{R * гаснут звезды{w",
    "{R * реки поворачивают вспять{w",
    "{R * существо, тень которого закрыла небо, трубит в рог{w",
    "{R * мимо проносятся испуганные животные{w",
    "{R * странная тень заполняет небо и заслоняет звезды{w",
    "{R * слышится звук, как будто встает огромное существо{w",
    "{R * слышится тяжелый вздох{w",
};

bool RegisteredInGame(int slot) { return TestInGame(slot) && players[slot].reg != 0; }

// Each area's repopulation countdown falls by one; at 0 the area re-creates
// its missing mobs and the countdown starts again.
void CountDownRepopulation(MobsFound& found) {
  for (int i = 0; i < ar; ++i) {
    const int number = AreaNumberAt(i);
    AREA* a = FindArea(number);
    // A timer at 1 reaches 0 here, is reset, and its area is repopulated this hour.
    if (!a || --a->repop_timer != 0) continue;
    a->repop_timer = REPOP_HOURS;
    Repop(number, -1, found);
  }
}

}  // namespace

void DoStuff() {
  world.sec_count++;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (!RegisteredInGame(slot)) continue;
    Player& p = players[slot];
    p.fight_done = false;
    if (p.fight_wait > 0) p.fight_wait--;
  }
  if (world.sec_count == world.sec_in_hour) {
    MobsFound found;
    CountDownRepopulation(found);
    world.sec_count = 0;
    PlayersParam();
    MobsHour(found);
    TimeWorld();
    Reboot();
    // The countdown's end has saved the game: nothing may change it after.
    if (world.reboot == 0) return;
  }
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (!RegisteredInGame(slot)) continue;
    CalculateBoy(slot, true);
    CalculateOpitPlayer(slot, true);
  }
}

void Reboot() {
  if (world.reboot > 0) world.reboot--;
  // Keeps the index within the eleven texts.
  if (world.reboot < 0 || world.reboot > 10) return;
  SendToAllGame(-1, kRebootTexts[world.reboot]);
  if (world.reboot == 0) SaveGameForShutdown();
}
