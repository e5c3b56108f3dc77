// Load time of the site to its first page in headless Chromium: node web_load.js SITE N
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] || 10);
const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json'};
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

(async () => {
  const server = http.createServer((req, res) => {
    const file = path.join(site, new URL(req.url, 'http://x').pathname.replace(/^\/$/, '/index.html'));
    if (!file.startsWith(site) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(Number(process.env.OHMBOX_WEB_PORT || 0), '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await puppeteer.launch({executablePath: process.env.OHMBOX_CHROMIUM || '/usr/bin/chromium',
    headless: 'new', args: ['--no-sandbox', '--disable-gpu']});
  const measure = async (context) => {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', {timeout: 30000});
    const ms = await page.evaluate(() => window.ohmbox.readyAt);
    await page.close();
    return ms;
  };
  const cold = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.createBrowserContext();
    cold.push(await measure(context));
    await context.close();
  }
  const context = await browser.createBrowserContext();
  await measure(context);  // installs the service worker
  await new Promise((resolve) => setTimeout(resolve, 500));
  const warm = [];
  for (let i = 0; i < runs; ++i) warm.push(await measure(context));
  await browser.close();
  server.close();
  console.log(`load to the first page, empty cache:    median ${median(cold).toFixed(0)} ms of ${runs} (${Math.min(...cold).toFixed(0)}–${Math.max(...cold).toFixed(0)})`);
  console.log(`load to the first page, service worker: median ${median(warm).toFixed(0)} ms of ${runs} (${Math.min(...warm).toFixed(0)}–${Math.max(...warm).toFixed(0)})`);
})();
