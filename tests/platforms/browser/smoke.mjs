// The WebAssembly core in a real browser: the page built beside plankora-browser.js served
// from localhost, opened in the system's headless Chromium (no browser of its own is
// downloaded), beams typed in and solved by clicking the page's button.
//   node smoke.mjs PAGE-FOLDER
import http from "node:http";
import fs from "node:fs/promises";
import path from "node:path";
import { chromium } from "playwright-core";

// A scheme file's text: load rows (span, type, value, x, length, note), spans, both supports
// (0 hinge).
const scheme = (loads, spans) =>
  [loads.length, ...loads.flat(), spans.length, ...spans, 0, 0].join("\r\n") + "\r\n";

const cases = [
  {
    name: "one span of 6 m under 100 kg/m: q*L*L/8 and q*L/2",
    scheme: scheme([["0", "q", "100", "0", "6", "Участок 1"]], ["6"]),
    maxM: "Mmax = 450,00 кг*м", maxQ: "Qmax = 300,00 кг", message: "",
  },
  {
    name: "500 kg in the middle of 6 m: F*L/4 and F/2",
    scheme: scheme([["0", "F", "500", "3", "", "Участок 1"]], ["6"]),
    maxM: "Mmax = 750,00 кг*м", maxQ: "Qmax = 250,00 кг", message: "",
  },
  {
    name: "a text that is no scheme file",
    scheme: "балка\r\n",
    maxM: "", maxQ: "",
    message: "Возникли ошибки. Вероятно неподходящая структура загружаемого файла.",
  },
];

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
};

// Serves the files directly in `folder` whose type is known, nothing else.
function serve(folder) {
  const server = http.createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname.slice(1));
    const type = contentTypes[path.extname(name)];
    if (!type || !/^[A-Za-z0-9_.-]+$/.test(name) || name.startsWith(".")) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await fs.readFile(path.join(folder, name));
      response.writeHead(200, { "Content-Type": type }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function run(page, origin) {
  const failures = [];
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector("#solve:not([disabled])", { timeout: 30000 });
  for (const c of cases) {
    await page.fill("#scheme", c.scheme);
    await page.click("#solve");
    const seen = {};
    for (const id of ["maxM", "maxQ", "message"])
      seen[id] = await page.textContent(`#${id}`);
    for (const id of Object.keys(seen))
      if (seen[id] !== c[id])
        failures.push(`${c.name}: #${id} is "${seen[id]}", expected "${c[id]}"`);
  }
  return failures;
}

const folder = path.resolve(process.argv[2] ?? ".");
const server = await serve(folder);
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
let failures;
try {
  const page = await browser.newPage();
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(`page error: ${error.message}`));
  failures = await run(page, `http://127.0.0.1:${server.address().port}`);
  failures.push(...pageErrors);
} finally {
  await browser.close();
  server.close();
}
if (failures.length > 0) {
  console.log(failures.join("\n"));
  console.log(`browser: ${failures.length} failures`);
  process.exit(1);
}
console.log(`browser: ${cases.length} tests passed`);
