#include "commands/interpreter.h"

#include <string_view>

#include "commands/communication.h"
#include "commands/consume.h"
#include "commands/doors.h"
#include "commands/fight.h"
#include "commands/gate.h"
#include "commands/immortal.h"
#include "commands/information.h"
#include "commands/items.h"
#include "commands/look.h"
#include "commands/move.h"
#include "commands/portal.h"
#include "commands/position.h"
#include "commands/shop.h"
#include "commands/wear.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "mechanics/leave.h"
#include "output/messages.h"

namespace {

void CommandRepeat(COMMAND_LINE& cmd);
void CommandQuit(COMMAND_LINE& cmd);

}  // namespace

// The order of the rows is the order of the tests.
const COMMAND commands_table[] = {
    {{"сказ ", "сказать "}, FORM_PREFIX, GATE_NONE, false, CommandSay},
    {{"крич ", "кричать "}, FORM_PREFIX, GATE_NONE, false, CommandShout},
    {{"мол ", "молиться "}, FORM_PREFIX, GATE_NONE, false, CommandPray},
    {{"ооц "}, FORM_PREFIX, GATE_NONE, false, CommandOoc},
    {{"откл ", "откликнуться "}, FORM_PREFIX, GATE_NONE, true, CommandAnswer},
    {{"ария ", "ар "}, FORM_PREFIX, GATE_NONE, true, CommandAreaTeleport},
    {{"локация ", "лок "}, FORM_PREFIX, GATE_NONE, true, CommandRoomTeleport},
    {{"ария", "ар"}, FORM_WHOLE, GATE_NONE, true, CommandAreaList},
    {{"инфо"}, FORM_WHOLE, GATE_NONE, true, CommandWorldCount},
    {{"reboot "}, FORM_PREFIX, GATE_NONE, true, CommandReboot},
    {{"создать ", "созд "}, FORM_PREFIX, GATE_NONE, true, CommandCreate},
    {{"repop"}, FORM_WHOLE, GATE_NONE, true, CommandRepop},
    {{"сброс"}, FORM_WHOLE, GATE_NONE, true, CommandResetSelf},
    {{"ур ", "уровень "}, FORM_PREFIX, GATE_NONE, true, CommandLevelUp},
    {{"уничтожить ", "уничтож ", "уничт "}, FORM_PREFIX, GATE_LOOK_ROOM, true, CommandDestroy},
    {{"промт "}, FORM_PREFIX, GATE_SYSTEM, false, CommandSetPromt},
    {{}, FORM_LOWER_CASE_LINE, GATE_NONE, false, nullptr},
    {{"см", "смотреть"}, FORM_WHOLE, GATE_LOOK_ROOM, false, CommandLook},
    {{"см ", "смотреть "}, FORM_PREFIX, GATE_LOOK_ROOM, false, CommandLookAt},
    {{"иссл ", "исследовать "}, FORM_PREFIX, GATE_LOOK_ROOM, false, CommandExamine},
    {{"с", "север"}, FORM_WHOLE, GATE_GO, false, CommandGo<DIR_NORTH>},
    {{"з", "запад"}, FORM_WHOLE, GATE_GO, false, CommandGo<DIR_WEST>},
    {{"ю", "юг"}, FORM_WHOLE, GATE_GO, false, CommandGo<DIR_SOUTH>},
    {{"в", "восток"}, FORM_WHOLE, GATE_GO, false, CommandGo<DIR_EAST>},
    {{"х", "вверх"}, FORM_WHOLE, GATE_GO, false, CommandGo<DIR_UP>},
    {{"н", "вниз"}, FORM_WHOLE, GATE_GO, false, CommandGo<DIR_DOWN>},
    {{"где"}, FORM_WHOLE, GATE_GDE, false, CommandWhere},
    {{"инв", "инвентарь"}, FORM_WHOLE, GATE_LOOK_ROOM, false, CommandInventory},
    {{"снар", "снаряжение"}, FORM_WHOLE, GATE_LOOK_ROOM, false, CommandEquipment},
    {{"огл", "оглядеться"}, FORM_WHOLE, GATE_LOOK_ROOM, false, CommandLookAround},
    {{"откр ", "открыть "}, FORM_PREFIX, GATE_DELAT, false, CommandOpen},
    {{"закр ", "закрыть "}, FORM_PREFIX, GATE_DELAT, false, CommandClose},
    {{"зап ", "запер ", "запереть "}, FORM_PREFIX, GATE_DELAT, false, CommandLock},
    {{"отп ", "отпер ", "отпереть "}, FORM_PREFIX, GATE_DELAT, false, CommandUnlock},
    {{"взять ", "вз "}, FORM_PREFIX, GATE_DELAT, false, CommandTake},
    {{"пол ", "полож ", "положить "}, FORM_PREFIX, GATE_DELAT, false, CommandPut},
    {{"вык ", "выкинуть "}, FORM_PREFIX, GATE_DELAT, false, CommandDrop},
    {{"есть "}, FORM_PREFIX, GATE_EAT, false, CommandEat},
    {{"спис ", "список "}, FORM_PREFIX, GATE_DELAT, false, CommandList},
    {{"купить ", "куп "}, FORM_PREFIX, GATE_DELAT, false, CommandBuy},
    {{"пить "}, FORM_PREFIX, GATE_DRINK, false, CommandDrink},
    {{"вылить ", "выл "}, FORM_PREFIX, GATE_DELAT, false, CommandPour},
    {{"наполнить ", "наполн ", "нап "}, FORM_PREFIX, GATE_DELAT, false, CommandFill},
    {{"войти "}, FORM_PREFIX, GATE_DELAT, false, CommandEnter},
    {{"од ", "одеть ", "одет "}, FORM_PREFIX, GATE_DELAT, false, CommandWear},
    {{"сн ", "снять ", "снят "}, FORM_PREFIX, GATE_DELAT, false, CommandRemove},
    {{"счет", "сч"}, FORM_WHOLE, GATE_SCORE, false, CommandScore},
    {{"спать", "спать "}, FORM_BOTH, GATE_SLEEP, false, CommandSleep},
    {{"сесть", "сесть "}, FORM_BOTH, GATE_SIT, false, CommandSit},
    {{"встать"}, FORM_WHOLE, GATE_STAND, false, CommandStand},
    {{"кто"}, FORM_WHOLE, GATE_NONE, false, CommandWho},
    {{"промт"}, FORM_WHOLE, GATE_SYSTEM, false, CommandShowPromt},
    {{"время", "вр"}, FORM_WHOLE, GATE_NONE, false, CommandTime},
    // The attack stands the player up before it tests its gate itself.
    {{"убить ", "уб ", "у "}, FORM_PREFIX, GATE_NONE, false, CommandAttack},
    {{"сбежать", "сбеж"}, FORM_WHOLE, GATE_RUN, false, CommandFlee},
    {{"!"}, FORM_WHOLE, GATE_NONE, false, CommandRepeat},
    {{"конец"}, FORM_WHOLE, GATE_NONE, false, CommandQuit},
};
const int kol_commands_table = sizeof(commands_table) / sizeof(commands_table[0]);

namespace {

bool EndsWithBlank(std::string_view word) { return !word.empty() && word.back() == ' '; }

// Walks the table on one line: the marker row lower-cases the whole line, every
// row whose words match (and whose immortal gate admits the actor) is
// given to on_match. No row stops the walk except when on_match says so.
template <class OnMatch>
void WalkCommands(std::string line, bool (*immortal)(int), int slot, OnMatch on_match) {
  for (int i = 0; i < kol_commands_table; ++i) {
    const COMMAND& command = commands_table[i];
    if (command.form == FORM_LOWER_CASE_LINE) {
      line = LittleLetter(line);
      continue;
    }
    if (command.immortal && !immortal(slot)) continue;
    if (!TestCommandWords(command, line)) continue;
    if (!on_match(i, line)) return;
  }
}

bool IsImmortal(int slot) { return TestImmortal(players[slot]); }

void CapVitals(Player& p) {
  if (p.hp > p.hpmax_n) p.hp = p.hpmax_n;
  if (p.mana > p.manamax_n) p.mana = p.manamax_n;
  if (p.mv > p.mvmax_n) p.mv = p.mvmax_n;
}

void CommandRepeat(COMMAND_LINE& cmd) {
  cmd.handled = 2;
  std::string repeated = players[cmd.slot].last_command;
  HandleInput_status_3(cmd.slot, repeated);
}

// The loop closes the connection once the step is over.
void CommandQuit(COMMAND_LINE& cmd) { EndConnection(cmd.slot); }

}  // namespace

bool TestCommandWords(const COMMAND& command, const std::string& line) {
  for (const char* word : command.words) {
    if (word == nullptr) break;
    const std::string_view w = word;  // every line meets every row: no copies
    if (EndsWithBlank(w) ? StartsWith(line, w) : line == w) return true;
  }
  return false;
}

std::string PrepareCommandLine(const std::string& line) {
  size_t blank = line.find(' ');
  if (blank == std::string::npos) return line;
  return LittleLetter(line.substr(0, blank)) + line.substr(blank);
}

std::vector<int> MatchingCommands(const std::string& prepared_line, bool immortal) {
  std::vector<int> rows;
  auto admits = immortal ? +[](int) { return true; } : +[](int) { return false; };
  WalkCommands(prepared_line, admits, 0, [&](int row, const std::string&) {
    rows.push_back(row);
    return true;
  });
  return rows;
}

void HandleInput_status_3(int slot, std::string line) {
  if (!TestInGame(slot)) return;
  Player& p = players[slot];
  CapVitals(p);
  if (line != "!") p.last_command = line;
  ::area = p.area;
  ::room = p.room;

  COMMAND_LINE cmd;
  cmd.slot = slot;
  bool left = false;
  WalkCommands(PrepareCommandLine(line), IsImmortal, slot, [&](int row, const std::string& tested) {
    const COMMAND& command = commands_table[row];
    cmd.line = tested;
    if (cmd.handled == 0) cmd.handled = 1;
    if (command.key == GATE_NONE || TestStartCommand(slot, command.key)) command.handler(cmd);
    // After the slot has left the game nothing more may reach it.
    left = !TestInGame(slot);
    return !left;
  });
  if (left) return;

  CapVitals(p);
  if (cmd.handled == 0 && !line.empty()) SendString(slot, "Чего?", true);
  if (cmd.handled != 2) CoutPromt(slot, !line.empty());
}
