/*
 * The command interpreter: one ordered table maps command words to a form, a gate key, an immortal
 * flag and a handler, and each input line is tested against every row in order. Before the walk
 * only the first word is lower-cased; the marker row lower-cases the whole line for every row
 * after it, so the rows above it (speech, immortal commands, the prompt setter) get their argument
 * as typed. A matching row runs its handler when its key is kGateNone or TestStartCommand admits
 * it, and a match does not end the walk. Afterwards the vitals are capped again, "Чего?" answers a
 * line nothing matched, and a prompt follows unless a handler answered.
 */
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

void CommandRepeat(CommandLine& cmd);
void CommandQuit(CommandLine& cmd);

}  // namespace

// The order of the rows is the order of the tests.
const Command commands_table[] = {
    {{"сказ ", "сказать "}, kFormPrefix, kGateNone, false, CommandSay},
    {{"крич ", "кричать "}, kFormPrefix, kGateNone, false, CommandShout},
    {{"мол ", "молиться "}, kFormPrefix, kGateNone, false, CommandPray},
    {{"ооц "}, kFormPrefix, kGateNone, false, CommandOoc},
    {{"откл ", "откликнуться "}, kFormPrefix, kGateNone, true, CommandAnswer},
    {{"ария ", "ар "}, kFormPrefix, kGateNone, true, CommandAreaTeleport},
    {{"локация ", "лок "}, kFormPrefix, kGateNone, true, CommandRoomTeleport},
    {{"ария", "ар"}, kFormWhole, kGateNone, true, CommandAreaList},
    {{"инфо"}, kFormWhole, kGateNone, true, CommandWorldCount},
    {{"reboot "}, kFormPrefix, kGateNone, true, CommandReboot},
    {{"создать ", "созд "}, kFormPrefix, kGateNone, true, CommandCreate},
    {{"repop"}, kFormWhole, kGateNone, true, CommandRepop},
    {{"сброс"}, kFormWhole, kGateNone, true, CommandResetSelf},
    {{"ур ", "уровень "}, kFormPrefix, kGateNone, true, CommandLevelUp},
    {{"уничтожить ", "уничтож ", "уничт "}, kFormPrefix, kGateLookRoom, true, CommandDestroy},
    {{"промт "}, kFormPrefix, kGateSystem, false, CommandSetPromt},
    {{}, kFormLowerCaseLine, kGateNone, false, nullptr},
    {{"см", "смотреть"}, kFormWhole, kGateLookRoom, false, CommandLook},
    {{"см ", "смотреть "}, kFormPrefix, kGateLookRoom, false, CommandLookAt},
    {{"иссл ", "исследовать "}, kFormPrefix, kGateLookRoom, false, CommandExamine},
    {{"с", "север"}, kFormWhole, kGateGo, false, CommandGo<DIR_NORTH>},
    {{"з", "запад"}, kFormWhole, kGateGo, false, CommandGo<DIR_WEST>},
    {{"ю", "юг"}, kFormWhole, kGateGo, false, CommandGo<DIR_SOUTH>},
    {{"в", "восток"}, kFormWhole, kGateGo, false, CommandGo<DIR_EAST>},
    {{"х", "вверх"}, kFormWhole, kGateGo, false, CommandGo<DIR_UP>},
    {{"н", "вниз"}, kFormWhole, kGateGo, false, CommandGo<DIR_DOWN>},
    {{"где"}, kFormWhole, kGateGde, false, CommandWhere},
    {{"инв", "инвентарь"}, kFormWhole, kGateLookRoom, false, CommandInventory},
    {{"снар", "снаряжение"}, kFormWhole, kGateLookRoom, false, CommandEquipment},
    {{"огл", "оглядеться"}, kFormWhole, kGateLookRoom, false, CommandLookAround},
    {{"откр ", "открыть "}, kFormPrefix, kGateDelat, false, CommandOpen},
    {{"закр ", "закрыть "}, kFormPrefix, kGateDelat, false, CommandClose},
    {{"зап ", "запер ", "запереть "}, kFormPrefix, kGateDelat, false, CommandLock},
    {{"отп ", "отпер ", "отпереть "}, kFormPrefix, kGateDelat, false, CommandUnlock},
    {{"взять ", "вз "}, kFormPrefix, kGateDelat, false, CommandTake},
    {{"пол ", "полож ", "положить "}, kFormPrefix, kGateDelat, false, CommandPut},
    {{"вык ", "выкинуть "}, kFormPrefix, kGateDelat, false, CommandDrop},
    {{"есть "}, kFormPrefix, kGateEat, false, CommandEat},
    {{"спис ", "список "}, kFormPrefix, kGateDelat, false, CommandList},
    {{"купить ", "куп "}, kFormPrefix, kGateDelat, false, CommandBuy},
    {{"пить "}, kFormPrefix, kGateDrink, false, CommandDrink},
    {{"вылить ", "выл "}, kFormPrefix, kGateDelat, false, CommandPour},
    {{"наполнить ", "наполн ", "нап "}, kFormPrefix, kGateDelat, false, CommandFill},
    {{"войти "}, kFormPrefix, kGateDelat, false, CommandEnter},
    {{"од ", "одеть ", "одет "}, kFormPrefix, kGateDelat, false, CommandWear},
    {{"сн ", "снять ", "снят "}, kFormPrefix, kGateDelat, false, CommandRemove},
    {{"счет", "сч"}, kFormWhole, kGateScore, false, CommandScore},
    {{"спать", "спать "}, kFormBoth, kGateSleep, false, CommandSleep},
    {{"сесть", "сесть "}, kFormBoth, kGateSit, false, CommandSit},
    {{"встать"}, kFormWhole, kGateStand, false, CommandStand},
    {{"кто"}, kFormWhole, kGateNone, false, CommandWho},
    {{"промт"}, kFormWhole, kGateSystem, false, CommandShowPromt},
    {{"время", "вр"}, kFormWhole, kGateNone, false, CommandTime},
    // The attack stands the player up before it tests its gate itself.
    {{"убить ", "уб ", "у "}, kFormPrefix, kGateNone, false, CommandAttack},
    {{"сбежать", "сбеж"}, kFormWhole, kGateRun, false, CommandFlee},
    {{"!"}, kFormWhole, kGateNone, false, CommandRepeat},
    {{"конец"}, kFormWhole, kGateNone, false, CommandQuit},
};
// The count comes from the array itself, so a row can be added without a number to keep in step.
const int kol_commands_table = sizeof(commands_table) / sizeof(commands_table[0]);

namespace {

// A word ending with a blank is a prefix word; an empty word is not.
bool EndsWithBlank(std::string_view word) { return !word.empty() && word.back() == ' '; }

// Walks the table on one line: the marker row lower-cases the whole line, every
// row whose words match (and whose immortal gate admits the actor) is
// given to on_match. No row stops the walk except when on_match says so.
template <class OnMatch>
void WalkCommands(std::string line, bool (*immortal)(int), int slot, OnMatch on_match) {
  for (int i = 0; i < kol_commands_table; ++i) {
    const Command& command = commands_table[i];
    // From this row on every later row sees the lower-cased line; the marker's nullptr handler is
    // never reached because the loop continues first.
    if (command.form == kFormLowerCaseLine) {
      line = LittleLetter(line);
      continue;
    }
    // The immortal flag is checked before the words, so a mortal never matches an immortal row.
    if (command.immortal && !immortal(slot)) continue;
    if (!TestCommandWords(command, line)) continue;
    // Only on_match can end the walk early, by returning false.
    if (!on_match(i, line)) return;
  }
}

bool IsImmortal(int slot) { return TestImmortal(players[slot]); }

// Each current value is clamped to its maximum, for example hp 120 with hpmax_n 100 becomes 100;
// this runs before and after the commands.
void CapVitals(Player& p) {
  if (p.hp > p.hpmax_n) p.hp = p.hpmax_n;
  if (p.mana > p.manamax_n) p.mana = p.manamax_n;
  if (p.mv > p.mvmax_n) p.mv = p.mvmax_n;
}

void CommandRepeat(CommandLine& cmd) {
  // Marked answered first, so this outer step prints no prompt of its own; the nested call prompts
  // for the repeated line.
  cmd.handled = Handled::kAnswered;
  std::string repeated = players[cmd.slot].last_command;
  // The interpreter never stores "!" as last_command, so the repeated line is never "!" and this
  // call cannot repeat itself.
  HandleInput_status_3(cmd.slot, repeated);
}

// The loop closes the connection once the step is over.
void CommandQuit(CommandLine& cmd) { EndConnection(cmd.slot); }

}  // namespace

bool TestCommandWords(const Command& command, const std::string& line) {
  for (const char* word : command.words) {
    // Words not given in a row's initialiser are null, so the first null ends the list; a row with
    // all four words is read to the end.
    if (word == nullptr) break;
    const std::string_view w = word;  // every line meets every row: no copies
    // For example "сказ привет" matches the prefix word "сказ ", while "см" matches only a line
    // that is exactly "см"; "см меч" goes to the "см " row.
    if (EndsWithBlank(w) ? StartsWith(line, w) : line == w) return true;
  }
  return false;
}

std::string PrepareCommandLine(const std::string& line) {
  // Only the text before the first blank is lowered, so "СКАЗ Привет" becomes "сказ Привет"; a
  // line with no blank is returned unchanged.
  size_t blank = line.find(' ');
  if (blank == std::string::npos) return line;
  return LittleLetter(line.substr(0, blank)) + line.substr(blank);
}

std::vector<int> MatchingCommands(const std::string& prepared_line, bool immortal) {
  std::vector<int> rows;
  // The unary plus turns each captureless lambda into a plain function pointer, so both branches
  // share one type that fits the bool(*)(int) parameter; the slot passed is ignored.
  auto admits = immortal ? +[](int) { return true; } : +[](int) { return false; };
  // No handler runs here; every matching row is collected and the walk never stops early.
  WalkCommands(prepared_line, admits, 0, [&](int row, const std::string&) {
    rows.push_back(row);
    return true;
  });
  return rows;
}

void HandleInput_status_3(int slot, std::string line) {
  // A line from a slot that is not in the game is dropped with no answer.
  if (!TestInGame(slot)) return;
  Player& p = players[slot];
  CapVitals(p);
  // "!" is not stored, so a repeat keeps the command it repeats.
  if (line != "!") p.last_command = line;
  ::area = p.area;
  ::room = p.room;

  CommandLine cmd;
  cmd.slot = slot;
  bool left = false;
  WalkCommands(PrepareCommandLine(line), IsImmortal, slot, [&](int row, const std::string& tested) {
    const Command& command = commands_table[row];
    // The handler gets the line as this row tested it, lower-cased when the row comes after the
    // marker.
    cmd.line = tested;
    // Only kNothing is raised to kMatched, so a kAnswered set by an earlier handler is not lowered
    // by a later row.
    if (cmd.handled == Handled::kNothing) cmd.handled = Handled::kMatched;
    // A row whose gate refuses still marks the line as matched, so no "Чего?" follows.
    if (command.key == kGateNone || TestStartCommand(slot, command.key)) command.handler(cmd);
    // After the slot has left the game nothing more may reach it.
    left = !TestInGame(slot);
    return !left;
  });
  // A slot that left gets no capping and no prompt.
  if (left) return;

  CapVitals(p);
  // An empty line gets no "Чего?", but it still gets a prompt, and CoutPromt is told whether the
  // line was empty.
  if (cmd.handled == Handled::kNothing && !line.empty()) SendString(slot, "Чего?", true);
  if (cmd.handled != Handled::kAnswered) CoutPromt(slot, !line.empty());
}
