// The accessibility tree as a screen reader on a Linux desktop reads it: over AT-SPI, on a session
// bus of the tests' own (dbus-daemon) with the accessibility bus that at-spi2-core's launcher
// starts on it, as a desktop session has them. A browser started with `env()` finds that bus;
// `documents(app)` reads the pages that application shows, as plain trees.
import dbus from "@homebridge/dbus-native";
import {spawn} from "node:child_process";
import {existsSync, mkdirSync, mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

const DBUS_DAEMON = {path: "/usr/bin/dbus-daemon", package: "dbus"};
const LAUNCHER = {path: "/usr/libexec/at-spi-bus-launcher", package: "at-spi2-core"};
const ACCESSIBLE = "org.a11y.atspi.Accessible";
const VALUE = "org.a11y.atspi.Value";
const REGISTRY = ["org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"];
// Bits of AT-SPI's state set (AtspiStateType), two 32-bit words.
const STATES = {focusable: 11, selected: 23, showing: 25};

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Role names as the checks use them. Debian 13's at-spi2-core names a push button "button",
// where Debian 12's says "push button": the role is the same, so both read as the latter.
const ROLE_NAMES = {"button": "push button"};
const roleName = async (bus, node) => {
  const role = await call(bus, node, ACCESSIBLE, "GetRoleName");
  return ROLE_NAMES[role] || role;
};

async function until(what, check, limit = 10000) {
  const end = Date.now() + limit;
  for (;;) {
    const result = await check().catch(() => null);
    if (result) return result;
    if (Date.now() > end) throw new Error(`${what} within ${limit / 1000} s`);
    await pause(50);
  }
}

function call(bus, [destination, path], iface, member, signature = "", body = []) {
  return new Promise((resolve, reject) => {
    bus.invoke({destination, path, interface: iface, member, signature, body}, (error, result) => {
      if (error) reject(new Error(`${iface}.${member} on ${destination}${path}: ${error.name}`));
      else resolve(result);
    });
  });
}

// A property's value: D-Bus hands it as a variant, [signature, [value]].
const property = async (bus, node, iface, name) =>
  (await call(bus, node, "org.freedesktop.DBus.Properties", "Get", "ss", [iface, name]))[1][0];

export class AccessibilityBus {
  async start() {
    for (const tool of [DBUS_DAEMON, LAUNCHER]) {
      if (!existsSync(tool.path)) {
        throw new Error(`${tool.path} is missing (apt-get install ${tool.package})`);
      }
    }
    if (!process.env.DISPLAY) {
      throw new Error("no DISPLAY: a browser shows its accessibility tree from a window alone");
    }
    this.folder = mkdtempSync(join(tmpdir(), "zorbel-atspi-"));
    const runtime = join(this.folder, "runtime");
    mkdirSync(runtime, {mode: 0o700});
    const socket = join(this.folder, "session");
    this.daemon = spawn(DBUS_DAEMON.path,
        ["--session", "--nofork", `--address=unix:path=${socket}`], {stdio: "ignore"});
    await until("no session bus", async () => existsSync(socket));
    this.environment = {DBUS_SESSION_BUS_ADDRESS: `unix:path=${socket}`,
      XDG_RUNTIME_DIR: runtime, GNOME_ACCESSIBILITY: "1"};
    // Found through the session alone: with a display named, the launcher would put its address
    // on the display's root window too, where a later run could read a bus that is gone.
    const env = {...process.env, ...this.environment};
    delete env.DISPLAY;
    delete env.AT_SPI_BUS_ADDRESS;
    this.launcher = spawn(LAUNCHER.path, ["--launch-immediately"], {env, stdio: "ignore"});
    this.session = dbus.sessionBus({busAddress: this.environment.DBUS_SESSION_BUS_ADDRESS});
    const address = await until("the accessibility bus gave no address", () =>
      call(this.session, ["org.a11y.Bus", "/org/a11y/bus"], "org.a11y.Bus", "GetAddress"));
    this.bus = dbus.sessionBus({busAddress: address});
  }

  // What a browser's environment needs to find the bus and speak on it.
  env() {
    return this.environment;
  }

  async close() {
    for (const connection of [this.bus, this.session]) connection?.connection.end();
    for (const child of [this.launcher, this.daemon]) child?.kill();
    if (this.folder) rmSync(this.folder, {recursive: true, force: true});
  }

  // The documents (AT-SPI role "document web") shown by the application named `app`, each as a
  // tree of {role, name, focusable, selected, value, max, children}.
  async documents(app) {
    const apps = await call(this.bus, REGISTRY, ACCESSIBLE, "GetChildren");
    const documents = [];
    for (const node of apps) {
      if (await property(this.bus, node, ACCESSIBLE, "Name") !== app) continue;
      for (const found of await this.find(node, "document web")) {
        const document = await this.read(found);
        if (document.showing) documents.push(document);
      }
    }
    return documents;
  }

  // The nodes of `role` under `node`, not looking inside them.
  async find(node, role) {
    if (await roleName(this.bus, node) === role) return [node];
    const children = await call(this.bus, node, ACCESSIBLE, "GetChildren");
    return (await Promise.all(children.map((child) => this.find(child, role)))).flat();
  }

  async read(node) {
    const [role, name, states, interfaces, children] = await Promise.all([
      roleName(this.bus, node),
      property(this.bus, node, ACCESSIBLE, "Name"),
      call(this.bus, node, ACCESSIBLE, "GetState"),
      call(this.bus, node, ACCESSIBLE, "GetInterfaces"),
      call(this.bus, node, ACCESSIBLE, "GetChildren"),
    ]);
    const has = (bit) => Boolean(states[bit >> 5] & (1 << (bit & 31)));
    const read = {role, name, children: await Promise.all(children.map((c) => this.read(c)))};
    for (const [state, bit] of Object.entries(STATES)) read[state] = has(bit);
    if (interfaces.includes(VALUE)) {
      read.value = await property(this.bus, node, VALUE, "CurrentValue");
      read.max = await property(this.bus, node, VALUE, "MaximumValue");
    }
    return read;
  }
}
