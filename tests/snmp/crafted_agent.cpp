// A test agent that answers SNMPv1/v2c requests with crafted replies, encoded
// by hand, so that the manager can be tried against agents that answer
// badly. Raw UDP on 127.0.0.1 only.
//
//   kvx_crafted_agent --mode NAME --log FILE
//
// Binds a free port, prints "crafted agent ready on 127.0.0.1:PORT", logs one
// line per request it receives, and runs until SIGTERM.
//
// The agent's table: columns 1.3.6.1.4.1.32473.99.1.1.C, two rows (1 and 2);
// a get-next past row 2 leaves the column. A get answers 7 for any OID.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Ids = std::vector<std::uint32_t>;

// The column OID has 11 sub-identifiers, so an OID of this length names a column and a twelfth arc
// is its row index.
constexpr std::size_t ColumnLength = 11;  // 1.3.6.1.4.1.32473.99.1.1.C
// Written by the signal handler and read by the main loop; a volatile sig_atomic_t is a type a
// handler may write.
volatile std::sig_atomic_t stopping = 0;

// ---- decoding, just enough for a request ----

struct Reader {
    // p is the read position and end the buffer's end; ok turns false on the first header or
    // length that runs past end and never turns true again.
    const std::uint8_t* p;
    const std::uint8_t* end;
    bool ok = true;

    // Reads a tag and length; returns the content's start, leaves p after it.
    const std::uint8_t* Open(std::uint8_t& tag, std::size_t& length)
    {
        // Fewer than two bytes cannot hold a tag and a length byte. Returning end, with each
        // caller's length still 0, leaves p at end.
        if (end - p < 2) {
            ok = false;
            return end;
        }
        tag = *p++;
        std::size_t n = *p++;
        // Long form: the low seven bits count the big-endian length bytes that follow, so 82 01 00
        // gives 256.
        if (n & 0x80) {
            int count = n & 0x7f;
            n = 0;
            while (count-- > 0 && p < end)
                n = n << 8 | *p++;
        }
        // A length larger than the bytes that remain fails the read rather than letting a reader
        // go past end.
        if (static_cast<std::size_t>(end - p) < n) {
            ok = false;
            return end;
        }
        length = n;
        return p;
    }
    long Integer()
    {
        std::uint8_t tag = 0;
        std::size_t length = 0;
        const std::uint8_t* at = Open(tag, length);
        // Sign extension: a first byte with its top bit set starts from -1, so FF reads as -1
        // while 00 FF reads as 255. An empty content gives 0.
        long value = length && (at[0] & 0x80) ? -1 : 0;
        for (std::size_t i = 0; i < length; ++i)
            value = value << 8 | at[i];
        p = at + length;
        return value;
    }
    Bytes Octets()
    {
        std::uint8_t tag = 0;
        std::size_t length = 0;
        const std::uint8_t* at = Open(tag, length);
        p = at + length;
        return Bytes(at, at + length);
    }
    Ids ObjectId()
    {
        std::uint8_t tag = 0;
        std::size_t length = 0;
        const std::uint8_t* at = Open(tag, length);
        Ids ids;
        std::uint32_t arc = 0;
        for (std::size_t i = 0; i < length; ++i) {
            // Each arc is base 128, and a set high bit means more bytes follow. The first arc
            // packs two sub-identifiers as X*40+Y, so the byte 2B (43) gives 1 and 3.
            arc = arc << 7 | (at[i] & 0x7f);
            if (!(at[i] & 0x80)) {
                if (ids.empty()) {
                    ids.push_back(arc / 40);
                    ids.push_back(arc % 40);
                } else {
                    ids.push_back(arc);
                }
                arc = 0;
            }
        }
        p = at + length;
        return ids;
    }
    void Skip()
    {
        std::uint8_t tag = 0;
        std::size_t length = 0;
        // Passes over one whole element without looking at it; Decode uses it for each binding's
        // value.
        p = Open(tag, length) + length;
    }
};

struct Request {
    long version = 0;
    Bytes community;
    // The PDU tag; only 0xa1 is treated as a get-next, and every other tag is answered as a get.
    std::uint8_t kind = 0;  // 0xa0 get, 0xa1 get-next
    long id = 0;
    std::vector<Ids> oids;
};

// Walks the message SEQUENCE: version and community, then the PDU header, whose tag becomes kind,
// then the request id and two skipped integers, and finally the binding list, keeping each OID and
// skipping its value. It returns in.ok, so main drops a message that is cut short anywhere.
bool Decode(const std::uint8_t* data, std::size_t size, Request& r)
{
    Reader in{data, data + size};
    std::uint8_t tag = 0;
    std::size_t length = 0;
    in.Open(tag, length);
    r.version = in.Integer();
    r.community = in.Octets();
    in.Open(r.kind, length);
    r.id = in.Integer();
    // The request's error status and error index are read and thrown away.
    in.Integer();
    in.Integer();
    const std::uint8_t* list = in.Open(tag, length);
    const std::uint8_t* listEnd = list + length;
    while (in.ok && in.p < listEnd) {
        in.Open(tag, length);
        r.oids.push_back(in.ObjectId());
        in.Skip();
    }
    return in.ok;
}

// ---- encoding ----

Bytes Tlv(std::uint8_t tag, const Bytes& content)
{
    // Short form below 128 bytes, otherwise 81 and one length byte, or 82 and two; 200 bytes give
    // 81 C8, and the 65000-byte string gives 82 FD E8.
    Bytes out{tag};
    const std::size_t n = content.size();
    if (n < 0x80) {
        out.push_back(static_cast<std::uint8_t>(n));
    } else if (n < 0x100) {
        out.insert(out.end(), {0x81, static_cast<std::uint8_t>(n)});
    } else {
        out.insert(out.end(), {0x82, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    }
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

// Bytes are taken from low to high until what is left is all sign. A sign byte is then put in
// front if the top bit disagrees with the sign: 128 becomes 00 80, -129 becomes FF 7F, and 0 and
// -1 each stay one byte.
Bytes Integer(long value)
{
    Bytes content;
    do {
        content.insert(content.begin(), static_cast<std::uint8_t>(value & 0xff));
        value >>= 8;
    } while (value != 0 && value != -1);
    if ((value == 0 && (content[0] & 0x80)) || (value == -1 && !(content[0] & 0x80)))
        content.insert(content.begin(), static_cast<std::uint8_t>(value & 0xff));
    return Tlv(0x02, content);
}

Bytes ObjectId(const Ids& ids)
{
    Bytes content;
    for (std::size_t i = 1; i < ids.size(); ++i) {
        // The loop starts at index 1 because the first two sub-identifiers share one arc, X*40+Y.
        // Each arc is written base 128 with the high bit set on all bytes but the last, so 200
        // becomes 81 48.
        std::uint32_t arc = i == 1 ? ids[0] * 40 + ids[1] : ids[i];
        Bytes arcBytes{static_cast<std::uint8_t>(arc & 0x7f)};
        while (arc >>= 7)
            arcBytes.insert(arcBytes.begin(), static_cast<std::uint8_t>(0x80 | (arc & 0x7f)));
        content.insert(content.end(), arcBytes.begin(), arcBytes.end());
    }
    return Tlv(0x06, content);
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& b : parts)
        out.insert(out.end(), b.begin(), b.end());
    return out;
}

struct Binding {
    Ids oid;
    // Holds a complete TLV rather than a number, so a mode can swap in a value of another type.
    Bytes value;  // encoded
};

// Each binding becomes a SEQUENCE of OID and value. They are wrapped in a 0xa2 response PDU with
// id, error status and error index, then in the message SEQUENCE, with the request's version and
// community echoed back. The id is a parameter so that "wrongid" can send another.
Bytes Response(const Request& r, long id, long status, long index, const std::vector<Binding>& bindings)
{
    Bytes list;
    for (const Binding& b : bindings) {
        const Bytes vb = Tlv(0x30, Concat({ObjectId(b.oid), b.value}));
        list.insert(list.end(), vb.begin(), vb.end());
    }
    const Bytes pdu = Tlv(0xa2, Concat({Integer(id), Integer(status), Integer(index), Tlv(0x30, list)}));
    return Tlv(0x30, Concat({Integer(r.version), Tlv(0x04, r.community), pdu}));
}

// Where a well-behaved agent's get-next goes from `oid`.
Ids Next(Ids oid)
{
    // Three cases, for column C: an OID of 11 arcs or fewer is padded with zeros to 11 and gets
    // row 1; row 1 goes to row 2; row 2 or anything longer goes to row 1 of column C+1.
    if (oid.size() <= ColumnLength) {
        oid.resize(ColumnLength);
        oid.push_back(1);
    } else if (oid.size() == ColumnLength + 1 && oid.back() < 2) {
        ++oid.back();
    } else {
        oid.resize(ColumnLength);
        ++oid.back();
        oid.push_back(1);
    }
    return oid;
}

// The reply of `mode` to `r`; empty for none.
std::vector<Bytes> Answer(const std::string& mode, const Request& r)
{
    // Every mode starts from the well-behaved reply: a get echoes each OID, a get-next moves it by
    // Next, and every value is INTEGER 7. Each mode then spoils one part of it; "ok" and unknown
    // modes spoil nothing.
    const bool next = r.kind == 0xa1;
    std::vector<Binding> bindings;
    for (const Ids& oid : r.oids)
        bindings.push_back({next ? Next(oid) : oid, Integer(7)});
    long status = 0;
    long index = 0;
    if (mode == "generr" || mode == "toobig" || mode == "nosuchname") {
        // SNMP error statuses genErr (5), tooBig (1) and noSuchName (2); the error index points at
        // the first binding, except for tooBig, which gives 0.
        status = mode == "generr" ? 5 : mode == "toobig" ? 1 : 2;
        index = mode == "toobig" ? 0 : 1;
    } else if (mode == "same") {
        for (std::size_t i = 0; i < bindings.size(); ++i)
            bindings[i].oid = r.oids[i];
    } else if (mode == "smaller") {
        // "smaller": each OID is cut to 11 arcs with the last one set to 0, which sorts before the
        // column asked for.
        for (Binding& b : bindings) {
            b.oid.resize(ColumnLength);
            b.oid.back() = 0;
        }
    } else if (mode == "backwards") {
        // Row 1, then a row before it.
        for (std::size_t i = 0; i < bindings.size(); ++i)
            if (r.oids[i].size() > ColumnLength)
                bindings[i].oid.back() = 0;
    } else if (mode == "fewer") {
        // "fewer": the reply carries no bindings at all.
        bindings.clear();
    } else if (mode == "wrongtype") {
        // "wrongtype": an OBJECT IDENTIFIER value takes the place of the INTEGER.
        for (Binding& b : bindings)
            b.value = ObjectId({1, 3, 6, 1});
    } else if (mode == "bigindex") {
        for (Binding& b : bindings)
            if (b.oid.size() > ColumnLength && next) {
                b.oid.resize(ColumnLength);
                b.oid.push_back(4294967295u);
                if (r.oids[0].size() > ColumnLength)  // the second get-next leaves the column
                    b.oid = Next(b.oid);
            }
    } else if (mode == "longoid") {
        // Inside the column, but longer than an OID may be (128 sub-identifiers).
        for (Binding& b : bindings)
            b.oid.resize(129, 1);
    } else if (mode == "bigstring") {
        // The 65000-byte OCTET STRING makes the reply use the two-byte length form.
        if (!bindings.empty())
            bindings[0].value = Tlv(0x04, Bytes(65000, 'x'));
    }
    // "wrongid" answers with the request id plus one.
    Bytes reply = Response(r, mode == "wrongid" ? r.id + 1 : r.id, status, index, bindings);
    if (mode == "truncated")
        reply.resize(reply.size() / 2);
    if (mode == "random") {
        // The generator is static, so successive replies continue one sequence from a fixed seed;
        // the reply keeps its length while every byte is overwritten.
        static std::mt19937 random(36);
        for (std::uint8_t& b : reply)
            b = static_cast<std::uint8_t>(random());
    }
    // "duplicate" sends the same datagram twice.
    if (mode == "duplicate")
        return {reply, reply};
    return {reply};
}

}  // namespace

int main(int argc, char** argv)
{
    std::string mode = "ok";
    std::string logPath;
    // Options are read in pairs; an unknown flag, or a last argument with no value after it, is
    // ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--mode") == 0)
            mode = argv[i + 1];
        else if (std::strcmp(argv[i], "--log") == 0)
            logPath = argv[i + 1];
    }
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, and getsockname reads back which one it chose.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        std::perror("crafted agent");
        return 1;
    }
    struct sigaction stop {};
    // The handler only raises the flag. The action has no SA_RESTART flag, so a blocked recvfrom
    // returns with an error and the loop sees the flag.
    stop.sa_handler = [](int) { stopping = 1; };
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    // Printed only after the bind and the handlers are in place, and flushed because stdout is a
    // pipe here; CraftedAgent waits for this line.
    std::printf("crafted agent ready on 127.0.0.1:%u\n", ntohs(address.sin_port));
    std::fflush(stdout);

    FILE* log = logPath.empty() ? nullptr : std::fopen(logPath.c_str(), "a");
    // 65536 bytes hold any UDP payload.
    std::vector<std::uint8_t> buffer(65536);
    while (!stopping) {
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t got = recvfrom(fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (got <= 0)
            continue;  // EINTR on SIGTERM
        Request r;
        // A datagram that does not decode is neither logged nor answered.
        if (!Decode(buffer.data(), static_cast<std::size_t>(got), r))
            continue;
        if (log) {
            // One line per request: GETNEXT or GET, then the request id.
            std::fprintf(log, "%s %ld\n", r.kind == 0xa1 ? "GETNEXT" : "GET", r.id);
            std::fflush(log);
        }
        // Each reply goes back to the address the request came from.
        for (const Bytes& reply : Answer(mode, r))
            sendto(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fromSize);
    }
    if (log)
        std::fclose(log);
    close(fd);
    return 0;
}
