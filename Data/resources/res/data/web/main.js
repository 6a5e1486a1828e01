// The remote control's client page: sends command lines over the engine's command channel and runs what the
// engine answers, script statements that call the objects "handlers" (replies, route updates and the answers of the
// debug interface's commands) and "g" (navigation diagnostics). Texts are shown as text, never as markup.
"use strict";

// The channel is on the port after the page's (the host's "remote --port N"), or on 18279 for a page on the
// default 7777; "?socket=PORT" names another.
function channelAddress() {
  const asked = new URLSearchParams(window.location.search).get("socket");
  const pagePort = Number(window.location.port || 80);
  const port = asked || (pagePort === 7777 ? 18279 : pagePort + 1);
  return "ws://" + window.location.hostname + ":" + port + "/";
}

function show(listId, text, kind) {
  const list = document.getElementById(listId);
  const item = document.createElement("li");
  item.textContent = text;
  if (kind) {
    item.className = kind;
  }
  list.appendChild(item);
  list.scrollTop = list.scrollHeight;
}

function pointCount(points) {
  return points.length / 2 + " points";
}

function packageList(packages) {
  return packages.map((item) => [item.id, item.title, item.iso, item.status].filter((text) => text !== undefined).join(" "));
}

const handlers = {
  pong: () => show("replies", "pong"),
  gl: { currentFrame: (frame) => show("replies", "frame " + frame) },
  error: (text) => show("replies", "error: " + text, "error"),
  trafficAdded: (points) => show("replies", "traffic added on a road of " + pointCount(points)),
  routeGeometry: (points, routeId) =>
    show("route", points === undefined ? "no current route" : "route " + routeId + ": " + pointCount(points)),
  routeStatus: (status) => show("route", status.signal + " (job " + status.jobId + ", tick " + status.ts + ")"),
  routeAvailable: (routeId) => show("route", "route available: " + routeId),
  success: () => show("replies", "success"),
  failure: () => show("replies", "failure", "error"),
  mapView: {
    position: (at) => show("replies", at === undefined ? "no position" : "position " + at.lat + ", " + at.lon),
  },
  mapLoader: {
    mapGroupsLoaded: (groups) =>
      show("replies", "groups: " + Object.entries(groups).map(([id, title]) => id + " " + title).join("; ")),
    mapPackagesLoaded: (packages) => show("replies", "packages: " + packageList(packages).join("; ")),
    mapInstallFinished: (end) => show("replies", "installed " + end.id),
    mapUninstallFinished: (end) => show("replies", "uninstalled " + end.id),
    installedMapPackages: (packages) => show("replies", "maps: " + packageList(packages).join("; ")),
  },
  search: {
    geocode: (at) => show("replies", at === undefined ? "nothing found" : "found " + at.lat + ", " + at.lng),
  },
  version: {
    report: (version) =>
      show("replies", "version: " + [version.platform, version.build, version.gitrev].join(" ")),
  },
};

const g = {
  log: (markup) => show("navigation", new DOMParser().parseFromString(markup, "text/html").body.textContent),
  logClear: () => document.getElementById("navigation").replaceChildren(),
};

const channel = new WebSocket(channelAddress());
const state = document.getElementById("channel");
state.textContent = "connecting to " + channel.url;
channel.onopen = () => (state.textContent = "connected to " + channel.url);
channel.onclose = () => (state.textContent = "closed");
channel.onmessage = (message) => {
  try {
    new Function("handlers", "g", message.data)(handlers, g);
  } catch (failure) {
    show("replies", "unreadable reply: " + failure.message, "error");
  }
};

document.getElementById("send").onsubmit = (event) => {
  event.preventDefault();
  const input = document.getElementById("command");
  const line = input.value.trim();
  if (line === "" || channel.readyState !== WebSocket.OPEN) {
    return;
  }
  channel.send(line + "\n");
  show("replies", "> " + line, "sent");
  input.value = "";
};
