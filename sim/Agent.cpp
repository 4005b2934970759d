#include "Agent.h"

#include "MibStore.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>
#include <net-snmp/agent/agent_callbacks.h>

#include <random>
#include <string>
#include <unistd.h>

namespace kvxsim {

namespace {

struct AgentState {
  MibStore* store = nullptr;
  FaultModes faults;
  std::FILE* log = nullptr;
  LogOptions logOptions;
  long requestCount = 0;
  MibStore::Undo undo;  // of the set in progress (requests are handled one at a time)
};

AgentState state;

Oid toOid(const oid* name, size_t length) { return Oid(name, name + length); }

std::vector<oid> toNetsnmp(const Oid& o) { return std::vector<oid>(o.begin(), o.end()); }

void putValue(netsnmp_variable_list* vb, const Value& v) {
  switch (v.type) {
    case ASN_INTEGER: {
      long n = static_cast<long>(v.number);
      snmp_set_var_typed_value(vb, ASN_INTEGER, &n, sizeof n);
      break;
    }
    case ASN_OBJECT_ID: {
      auto o = toNetsnmp(v.oid);
      snmp_set_var_typed_value(vb, ASN_OBJECT_ID, o.data(), o.size() * sizeof(oid));
      break;
    }
    case ASN_COUNTER64: {
      counter64 c{static_cast<u_long>(static_cast<std::uint64_t>(v.number) >> 32),
                  static_cast<u_long>(v.number & 0xffffffff)};
      snmp_set_var_typed_value(vb, ASN_COUNTER64, &c, sizeof c);
      break;
    }
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS: {
      u_long n = static_cast<u_long>(v.number);
      snmp_set_var_typed_value(vb, static_cast<u_char>(v.type), &n, sizeof n);
      break;
    }
    default:  // octet strings and IP addresses
      snmp_set_var_typed_value(vb, static_cast<u_char>(v.type),
                               reinterpret_cast<const u_char*>(v.octets.data()), v.octets.size());
  }
}

Value takeValue(const netsnmp_variable_list* vb) {
  Value v;
  v.type = vb->type;
  switch (vb->type) {
    case ASN_INTEGER:
      v.number = *vb->val.integer;
      break;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
      v.number = static_cast<std::int64_t>(*vb->val.integer & 0xffffffffUL);
      break;
    case ASN_COUNTER64:
      v.number = static_cast<std::int64_t>((static_cast<std::uint64_t>(vb->val.counter64->high) << 32) |
                                           (vb->val.counter64->low & 0xffffffffUL));
      break;
    case ASN_OBJECT_ID:
      v.oid = toOid(vb->val.objid, vb->val_len / sizeof(oid));
      break;
    default:
      if (vb->val.string) v.octets.assign(reinterpret_cast<const char*>(vb->val.string), vb->val_len);
  }
  return v;
}

std::vector<SetBinding> bindingsOf(netsnmp_request_info* requests) {
  std::vector<SetBinding> out;
  for (auto* r = requests; r; r = r->next)
    out.push_back({toOid(r->requestvb->name, r->requestvb->name_length), takeValue(r->requestvb)});
  return out;
}

netsnmp_request_info* nthRequest(netsnmp_request_info* requests, std::size_t n) {
  while (n-- && requests->next) requests = requests->next;
  return requests;
}

void answerGet(netsnmp_agent_request_info* reqinfo, netsnmp_request_info* r) {
  const Oid name = toOid(r->requestvb->name, r->requestvb->name_length);
  if (const Value* v = state.store->find(name)) {
    putValue(r->requestvb, *v);
    return;
  }
  // An object with other instances has no such instance; else no such object.
  const Oid parent(name.begin(), name.end() - (name.empty() ? 0 : 1));
  netsnmp_set_request_error(reqinfo, r,
                            !parent.empty() && state.store->anyUnder(parent) ? SNMP_NOSUCHINSTANCE
                                                                             : SNMP_NOSUCHOBJECT);
}

// Leaves the binding unanswered when nothing follows inside this
// registration, so that the agent goes on with the next one.
void answerGetNext(const netsnmp_handler_registration* reg, netsnmp_request_info* r) {
  auto next = state.store->next(toOid(r->requestvb->name, r->requestvb->name_length));
  if (!next || !hasPrefix(next->first, toOid(reg->rootoid, reg->rootoid_len))) return;
  auto name = toNetsnmp(next->first);
  snmp_set_var_objid(r->requestvb, name.data(), name.size());
  putValue(r->requestvb, next->second);
}

int handleRequest(netsnmp_mib_handler*, netsnmp_handler_registration* reg, netsnmp_agent_request_info* reqinfo,
                  netsnmp_request_info* requests) {
  switch (reqinfo->mode) {
    case MODE_GET:
      for (auto* r = requests; r; r = r->next)
        if (!r->processed) answerGet(reqinfo, r);
      break;
    case MODE_GETNEXT:
      for (auto* r = requests; r; r = r->next)
        if (!r->processed) answerGetNext(reg, r);
      break;
    case MODE_SET_RESERVE1: {
      // The whole request is checked here, so that a row creation sees its
      // other bindings and a bad binding stops all of them.
      const SetCheck result = state.store->check(bindingsOf(requests));
      if (result.error != SetError::NoError)
        netsnmp_set_request_error(reqinfo, nthRequest(requests, result.index), static_cast<int>(result.error));
      break;
    }
    case MODE_SET_ACTION: {
      // A set over both subtrees comes in two calls; one undo serves both.
      auto undo = state.store->apply(bindingsOf(requests));
      state.undo.insert(state.undo.end(), undo.begin(), undo.end());
      break;
    }
    case MODE_SET_UNDO:
      state.store->undo(state.undo);
      state.undo.clear();
      break;
    case MODE_SET_COMMIT:
    case MODE_SET_FREE:
      state.undo.clear();
      break;
    default:
      break;
  }
  return SNMP_ERR_NOERROR;
}

const char* kindOf(int command) {
  switch (command) {
    case SNMP_MSG_GET: return "GET";
    case SNMP_MSG_GETNEXT: return "GETNEXT";
    case SNMP_MSG_GETBULK: return "GETBULK";
    case SNMP_MSG_SET: return "SET";
    default: return "OTHER";
  }
}

// A set's value in the log: numbers in decimal, an object identifier in
// dotted form, octets as "x" and hexadecimal digits ("x" alone when empty).
std::string loggedValue(const netsnmp_variable_list* vb) {
  const Value v = takeValue(vb);
  switch (v.type) {
    case ASN_INTEGER:
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_COUNTER64:
      return std::to_string(v.number);
    case ASN_OBJECT_ID:
      return oidText(v.oid);
    default: {
      static const char digits[] = "0123456789ABCDEF";
      std::string text = "x";
      for (unsigned char c : v.octets) {
        text += digits[c >> 4];
        text += digits[c & 15];
      }
      return text;
    }
  }
}

void logRequest(const netsnmp_pdu* pdu, bool dropped) {
  if (!state.log) return;
  std::string line = kindOf(pdu->command);
  const bool values = state.logOptions.values && pdu->command == SNMP_MSG_SET;
  for (auto* vb = pdu->variables; vb; vb = vb->next_variable)
    line += ' ' + oidText(toOid(vb->name, vb->name_length)) + (values ? '=' + loggedValue(vb) : "");
  if (dropped) line += " (dropped)";
  std::fprintf(state.log, "%s\n", line.c_str());
  std::fflush(state.log);
}

// Runs once for every request that passed the security checks, before it is
// answered: logs it and applies the fault modes.
int onRequest(int, int, void* serverArg, void*) {
  auto* view = static_cast<view_parameters*>(serverArg);
  ++state.requestCount;
  const FaultModes& f = state.faults;
  const bool drop = f.silent || (f.dropEvery > 0 && state.requestCount % f.dropEvery == 0);
  logRequest(view->pdu, drop);
  if (drop) {
    // The agent answers nothing at all to a request for an unknown context.
    view->errorcode = VACM_NOSUCHCONTEXT;
  } else if (f.delayMs > 0) {
    usleep(static_cast<useconds_t>(f.delayMs) * 1000);
  }
  return SNMPERR_SUCCESS;
}

// Turns one port's LED (a byte pair after the system bytes) on or off:
// 0x82 0x03 is a lit, active gigabit port; 0x01 0x01 a dark one.
void flapOnce(unsigned, void*) {
  static std::mt19937 random{std::random_device{}()};
  std::vector<std::pair<Oid, int>> strings;
  for (const LedString& led : state.store->ledStrings())
    for (const Oid& o : state.store->objectsUnder(led.prefix)) strings.emplace_back(o, led.firstPortByte);
  if (strings.empty()) return;
  const auto& [name, first] = strings[random() % strings.size()];
  Value v = *state.store->find(name);
  const std::size_t pairs = v.octets.size() > static_cast<std::size_t>(first) ? (v.octets.size() - first) / 2 : 0;
  if (pairs == 0) return;
  const std::size_t at = first + 2 * (random() % pairs);
  const bool lit = static_cast<unsigned char>(v.octets[at]) != 0x01;
  v.octets[at] = static_cast<char>(lit ? 0x01 : 0x82);
  v.octets[at + 1] = static_cast<char>(lit ? 0x01 : 0x03);
  state.store->put(name, v);
}

}  // namespace

void registerAgent(MibStore& store, const FaultModes& faults, std::FILE* log, LogOptions logOptions) {
  state.store = &store;
  state.faults = faults;
  state.log = log;
  state.logOptions = logOptions;
  // The data lives under iso.0 (IEEE 802) and iso.3 (internet).
  static const oid roots[][2] = {{1, 0}, {1, 3}};
  for (const auto& root : roots)
    netsnmp_register_handler(
        netsnmp_create_handler_registration("kvxsim", handleRequest, root, 2, HANDLER_CAN_RWRITE));
  snmp_register_callback(SNMP_CALLBACK_APPLICATION, SNMPD_CALLBACK_ACM_CHECK_INITIAL, onRequest, nullptr);
}

void startFlapping() { snmp_alarm_register(1, SA_REPEAT, flapOnce, nullptr); }

}  // namespace kvxsim
