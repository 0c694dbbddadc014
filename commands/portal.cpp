/*
 * Entering a portal object. The traveller gets the portal's own go lines or a default line. The
 * destination room and the room left each get the portal's lines or a fixed line. Then the player
 * is moved and shown the new place. In lines for others every "$__" is replaced by the traveller's
 * "$_slot_" token. The portal record is taken for writing because a zero area is filled in with
 * the object's own area.
 */
#include "commands/portal.h"

#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/send.h"
#include "foundation/shared_text.h"
#include "foundation/text.h"
#include "foundation/world.h"
#include "mechanics/targets.h"
#include "output/messages.h"
#include "output/room_view.h"

namespace {

// A passage told to the others in a room: the fixed line with its prompt when
// the portal has no lines of its own, else its lines and then one prompt.
template <class Send>
void TellPassage(int slot, const List<SharedText>& lines, int count, const std::string& fixed,
                 Send send) {
  // With no lines the fixed text goes with a prompt and a newline; otherwise each line goes
  // without a prompt, then an empty send adds one prompt with no newline.
  if (count <= 0) {
    send(fixed, true, true);
    return;
  }
  for (int i = 0; i < count; ++i)
    send(PortalTravelLine(slot, ListGet(lines, count, i)), false, true);
  send("", true, false);
}

}  // namespace

std::string PortalTravelLine(int slot, const std::string& line) {
  const std::string token = "$_" + itos(slot) + "_";
  std::string out = line;
  // The token put in holds no "$__", so the scan goes on after it.
  for (std::size_t at = out.find("$__"); at != std::string::npos; at = out.find("$__", at)) {
    out.replace(at, 3, token);
    at += token.size();
  }
  return out;
}

void EnterPortal(int slot, int obj) {
  OBJ* o = FindObj(obj);
  if (o == nullptr) return;
  if (o->type != "portal") {
    SendString(slot, o->name_1 + " не портал.", true);
    return;
  }
  PORTAL& portal = o->portal.Write();
  if (!DoorPasses(portal.door)) {
    SendString(slot, "Здесь закрыто.", true);
    return;
  }
  // A zero area is written back as the object's own area, so the portal leads within it from then
  // on.
  if (portal.area == 0) portal.area = o->number_area;
  const int to_area = portal.area;
  const int to_room = portal.room;

  // The traveller's own lines are sent as stored, with no token replacement.
  if (portal.kol_desk_go <= 0) SendString(slot, "Ты входишь в " + o->name_4 + ".", true);
  for (int i = 0; i < portal.kol_desk_go; ++i)
    SendString(slot, ListGet(portal.desk_go, portal.kol_desk_go, i), true);

  const std::string traveller = ColoredPlayerToken(slot, kNominative);
  TellPassage(slot, portal.desk_go_out_all, portal.kol_desk_go_out_all,
              traveller + " неожиданно появляется здесь.",
              [&](const std::string& text, bool prompt, bool newline) {
                SendToAllRoomEffects(slot, to_room, to_area, text, prompt, newline);
              });
  TellPassage(slot, portal.desk_go_to_all, portal.kol_desk_go_to_all,
              traveller + " входит в " + ObjToken(obj, kAccusative) + ".",
              [&](const std::string& text, bool prompt, bool newline) {
                SendToAllRoomMeEffects(slot, text, prompt, newline);
              });

  // The place changes only after both rooms have been told.
  Player& p = players[slot];
  p.area = to_area;
  p.room = to_room;
  // The empty line separates the travel text from the location view.
  SendString(slot, "", true);
  CoutLocation(slot);
}

void CommandEnter(CommandLine& cmd) {
  // Only objects lying in the room are searched, so a carried portal cannot be entered.
  Target target =
      FindTarget(cmd.slot, SplitNumberName(CommandArgument(cmd.line)), {kSourceRoomObjs});
  if (target.kind != kTargetObj) {
    SendString(cmd.slot, "Здесь этого не видно.", true);
    return;
  }
  EnterPortal(cmd.slot, target.id);
}
