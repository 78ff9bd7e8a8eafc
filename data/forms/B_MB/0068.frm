% Double tubesheet, type 2: data of the outer tubesheet, inner
% tubesheet, connecting element and tubes in columns: temperatures,
% allowables, moduli, expansion coefficients, thicknesses (as designed,
% and less the allowances as the expansion term takes them) and diameters.


 {
 DOUBLE TUBESHEET - DATA (TEMA RCB-7.2)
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
 Thickness     {        {            {            {            {
 Eff. t - c    {        {            {            {            {
 Outside diam. {        {            {            {            {
 Gap length, g {              Number of tubes, Nt {
 Design pressure, P {              Pressure diameter {
 Tube area, At {              Element area, Ae {
 Element thickness, tg {
