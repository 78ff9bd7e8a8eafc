% Double tubesheet, type 2: data of the outer tubesheet, inner
% tubesheet, connecting element and tubes in columns: temperatures,
% allowables, moduli, expansion coefficients, lengths and diameters.


 Outer tubesheet material .. {
 Inner tubesheet material .. {
 Tube material ............. {
 Connecting element ........ {
                        Outer TS     Inner TS     Element      Tubes
 Design temp.  {        {            {            {            {
 Allowable     {        {            {            {            {
 Metal temp.   {        {            {            {            {
 Modulus E     {        {            {            {            {
 alpha ({   /{   /{  )  {            {            {            {
 Temp. - room  {        {            {            {            {
 Length, thk.  {        {            {            {            {
 Outside diam. {        {            {            {            {
 Gap length, g {              Number of tubes, Nt {
 Design pressure, P {              Pressure diameter {
 Tube area, At {              Element area, Ae {
 Element thickness, tg {
