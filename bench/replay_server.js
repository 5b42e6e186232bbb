// The live class server side of the live events benchmark:
//     node replay_server.js [--events N] [--seed S] [--exit-with-stdin]
//
// A bare websocket server (Node's http upgrade, written by hand) that speaks just enough Engine.IO v4 /
// Socket.IO v5 for a client to connect: the open packet, then the answer to the namespace CONNECT. Right after
// that answer it sends a chat burst of N "chat_msg_from_server" events, encoded once at start-up, as fast as
// the client reads them (it writes while the socket takes data and waits for "drain" when it does not), and
// then one "tpstream_streaming_status_from_server" event with the message "burst_end", an event the live class
// protocol turns into a store change, so a client knows the burst is over. Every connection gets the same
// burst. Everything else the client sends is read and ignored (the room preview request gets no answer).
//
// It listens on a free port of 127.0.0.1 and prints one JSON line: {"port", "events", "bytes", "tail"}, where
// "tail" is the burst's last 51 chat payloads (what a capped chat list holds at the end). With
// --exit-with-stdin it ends when its standard input closes (a benchmark holds the other end).
'use strict';

const crypto = require('crypto');
const http = require('http');

const MARKER = 'burst_end';
const TAIL = 51;
const WS_GUID = '258EAFA5-E914-47DA-95CA-C5AB0DC85B11';
const CHUNK = 256 * 1024; // bytes handed to the socket per write

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? Number(process.argv[at + 1]) : fallback;
}
const EVENTS = option('--events', 100000);
const SEED = option('--seed', 20240611);
if (!Number.isInteger(EVENTS) || EVENTS < 1) {
  console.error('usage: node replay_server.js [--events N] [--seed S]');
  process.exit(2);
}

// ---- the burst ----

// A small seeded generator, so every run replays the same burst.
function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = mulberry32(SEED);
const pick = (list) => list[Math.floor(random() * list.length)];

const PEERS = [
  ['17', 'Rajesh Verma'], ['1043', 'Aarav Mehta'], ['1044', 'Saanvi Iyer'], ['1051', 'Vihaan Reddy'],
  ['1052', 'Ananya Krishnan'], ['1060', 'Ishaan Gupta'], ['1061', 'Diya Sharma'], ['1072', 'Kabir Singh'],
  ['1073', 'Myra Nair'], ['1080', 'Arjun Patel'], ['1081', 'Zoë D\'Souza'], ['1090', 'Rohan Banerjee'],
  ['1091', 'Aditi Kulkarni'], ['1102', 'Pranav Joshi'], ['1103', 'Meera Pillai'], ['1110', 'Siddharth Rao'],
  ['1111', 'Kavya Menon'], ['1120', 'Aryan Chatterjee'], ['1121', 'Nisha Das'], ['1130', 'Dev Malhotra'],
  ['1131', 'आदित्य वर्मा'], ['1140', 'Renée Fernandes'], ['1141', 'Tanvi Hegde'], ['1150', 'Yash Agarwal'],
];
const LINES = [
  'Sir can you please repeat the last step', 'I did not get why the normal force is zero here',
  'Is this formula valid for moving charges?', 'What about the boundary condition at infinity',
  'The answer should be option B because the acceleration is constant', 'Yes sir, got it', 'Thank you ma\'am',
  'The audio is breaking a little, please check', 'Will this come in the JEE Main paper?',
  'How do we take the limit when x tends to zero', 'I think there is a sign mistake in the second line',
  'Done', 'Understood, clear now', 'Can we get the notes after class?', 'What is the unit of electric flux',
  'The graph should be a parabola, right?', 'Sir please explain the free body diagram once more',
  'Board is not visible, can you zoom in', 'Is the integral from 0 to pi or 0 to 2pi',
  'Good morning sir', 'Present sir', 'Can you share the DPP link', 'Which chapter is the next test from?',
  'My answer is coming 9.8 m/s², is that correct', 'Option C', 'Sir the screen froze for a moment',
];
const UNICODE = [
  'धन्यवाद सर', 'समझ आ गया 👍', '∫₀^π sin x dx = 2', 'θ = 30°, so sin θ = ½', 'Δx·Δp ≥ ħ/2', '√(a² + b²)',
  '😊', '🙏🙏', 'μ₀ε₀ = 1/c²', 'λ = h/p', 'ठीक है सर', 'très bien', 'F = −kx', '→ option (c)', '✔️ done',
];

function chatText() {
  const length = 20 + Math.floor(random() * 181); // aim: 20..200 characters
  let text = '';
  while (text.length < length) {
    const part = random() < 0.15 ? pick(UNICODE) : pick(LINES);
    text += text ? ' ' + part : part;
  }
  if (text.length > 200) text = text.slice(0, 200).trimEnd();
  const r = random();
  if (r < 0.03) text += '\n' + pick(LINES); // a line break
  else if (r < 0.06) text = '"' + text + '"'; // quotes, escaped on the wire
  // Slicing may have cut a surrogate pair in two; keep the text well-formed.
  return text.replace(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g, '');
}

// A server-to-client websocket frame (final, unmasked) carrying one text message.
function textFrame(text) {
  const payload = Buffer.from(text, 'utf8');
  let header;
  if (payload.length < 126) {
    header = Buffer.from([0x81, payload.length]);
  } else if (payload.length < 65536) {
    header = Buffer.alloc(4);
    header[0] = 0x81;
    header[1] = 126;
    header.writeUInt16BE(payload.length, 2);
  } else {
    header = Buffer.alloc(10);
    header[0] = 0x81;
    header[1] = 127;
    header.writeBigUInt64BE(BigInt(payload.length), 2);
  }
  return Buffer.concat([header, payload]);
}

const frames = [];
const tail = [];
for (let i = 0; i < EVENTS; ++i) {
  const [id, name] = pick(PEERS);
  const payload = { msg: chatText(), peerDetails: { id, name } };
  frames.push(textFrame('42' + JSON.stringify(['chat_msg_from_server', payload])));
  if (i >= EVENTS - TAIL) tail.push(payload);
}
frames.push(textFrame('42' + JSON.stringify(['tpstream_streaming_status_from_server', { msg: MARKER }])));
const BURST = Buffer.concat(frames);
frames.length = 0;

// ---- the connection ----

let nextSid = 1;

function serve(socket) {
  socket.setNoDelay(true);
  const sid = 'replay' + nextSid++;
  const send = (text) => socket.write(textFrame(text));
  let offset = -1; // where the burst stands; -1 until it starts

  // Writes the burst while the socket accepts data; resumes on "drain".
  const pump = () => {
    while (offset < BURST.length && !socket.destroyed) {
      const end = Math.min(offset + CHUNK, BURST.length);
      const more = socket.write(BURST.subarray(offset, end));
      offset = end;
      if (!more) return socket.once('drain', pump);
    }
  };

  const onText = (text) => {
    if (text.startsWith('40') && offset < 0) {
      send('40' + JSON.stringify({ sid }));
      offset = 0;
      pump();
    }
    // "3" (pong), "41" (disconnect), events and their acknowledgement requests: nothing to do.
  };

  // Client frames are masked; a message may come in several frames.
  let pending = Buffer.alloc(0);
  let fragments = [];
  socket.on('data', (chunk) => {
    pending = pending.length ? Buffer.concat([pending, chunk]) : chunk;
    for (;;) {
      if (pending.length < 2) return;
      const fin = (pending[0] & 0x80) !== 0;
      const opcode = pending[0] & 0x0f;
      let length = pending[1] & 0x7f;
      let at = 2;
      if (length === 126) {
        if (pending.length < 4) return;
        length = pending.readUInt16BE(2);
        at = 4;
      } else if (length === 127) {
        if (pending.length < 10) return;
        length = Number(pending.readBigUInt64BE(2));
        at = 10;
      }
      const masked = (pending[1] & 0x80) !== 0;
      const mask = masked ? pending.subarray(at, at + 4) : null;
      if (masked) at += 4;
      if (pending.length < at + length) return;
      const payload = Buffer.from(pending.subarray(at, at + length));
      if (mask) for (let i = 0; i < payload.length; ++i) payload[i] ^= mask[i & 3];
      pending = pending.subarray(at + length);

      if (opcode === 0x8) { // close: answer it and end
        socket.end(Buffer.concat([Buffer.from([0x88, Math.min(payload.length, 125)]), payload.subarray(0, 125)]));
        return;
      }
      if (opcode === 0x9) { // ping
        socket.write(Buffer.concat([Buffer.from([0x8a, Math.min(payload.length, 125)]), payload.subarray(0, 125)]));
        continue;
      }
      if (opcode === 0x1 || opcode === 0x2 || opcode === 0x0) {
        fragments.push({ opcode, payload });
        if (!fin) continue;
        const first = fragments[0].opcode;
        const message = Buffer.concat(fragments.map((f) => f.payload));
        fragments = [];
        if (first === 0x1) onText(message.toString('utf8'));
      }
    }
  });
  socket.on('error', () => socket.destroy());

  // Long heartbeat intervals: no ping falls inside a burst.
  send('0' + JSON.stringify({ sid, upgrades: [], pingInterval: 600000, pingTimeout: 600000, maxPayload: 1000000 }));
}

const server = http.createServer((request, response) => {
  response.writeHead(404).end();
});

server.on('upgrade', (request, socket, head) => {
  const url = new URL(request.url, 'http://localhost');
  const key = request.headers['sec-websocket-key'];
  if (url.pathname !== '/socket.io/' || url.searchParams.get('EIO') !== '4' ||
      url.searchParams.get('transport') !== 'websocket' || !key) {
    socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
    return;
  }
  // No extension is accepted: the burst goes uncompressed to every client.
  const accept = crypto.createHash('sha1').update(key + WS_GUID).digest('base64');
  socket.write('HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n' +
               `Sec-WebSocket-Accept: ${accept}\r\n\r\n`);
  if (head && head.length) socket.unshift(head);
  serve(socket);
});

server.listen(0, '127.0.0.1', () => {
  const announcement = { port: server.address().port, events: EVENTS, bytes: BURST.length, tail };
  process.stdout.write(JSON.stringify(announcement) + '\n');
});

// Started by a benchmark with a pipe for stdin: it ends with its parent.
if (process.argv.includes('--exit-with-stdin')) {
  process.stdin.on('end', () => process.exit(0));
  process.stdin.resume();
}
